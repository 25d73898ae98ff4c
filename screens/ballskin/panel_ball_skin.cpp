/*
 * Fills the ball-skin panel with its rows and marks the chosen one. SetData copies a record into
 * each new row, so an unlock made later is known to the row and the preferences, not to ballDatas.
 */
#include "screens/ballskin/panel_ball_skin.h"

#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "screens/ballskin/panel_ball_skin_list.h"
#include "screens/shop/popup_buy.h"
#include "profile/game_data.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace quillet {

void PanelBallSkin::SetData() {
    if (panelBallLists.empty()) {
        for (std::size_t i = 0; i < ballDatas.size(); ++i) {
            ballDatas[i].id = static_cast<int>(i);
            GameObject* slot = Resources::Instantiate(pListSlot, listTransform.Get());
            auto* row = slot ? slot->GetComponent<PanelBallSkinList>() : nullptr;
            // Stopping at the first failure keeps a row's index equal to its skin id, which the
            // lookup of the chosen skin below relies on.
            if (!row) break;
            row->panel = this;
            row->ballSkinData = ballDatas[i];
            row->SetList();
            panelBallLists.emplace_back(row);
        }
    }
    const int chosen = GameData::SelectBallNum();
    const bool valid = chosen >= 0 && chosen < static_cast<int>(panelBallLists.size());
    if (panelBallLists.empty()) return;
    // A row that is already selected ignores this call, so opening the panel again is harmless.
    if (PanelBallSkinList* row = panelBallLists[valid ? chosen : 0].Get()) row->Select();
}

void PanelBallSkin::Close() {
    if (PopupBuy::CancelOpen()) return;
    PanelBase::Close();
}

std::string PanelBallSkin::GetBallSprite(const std::string& name) const {
    spdlog::debug("{}", name);
    const auto found = std::find(ballSprites.begin(), ballSprites.end(), name);
    return found != ballSprites.end() ? *found : std::string();
}

}  // namespace quillet
