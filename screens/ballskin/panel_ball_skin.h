#pragma once
// The ball-skin panel of the home screen: one row per skin with its picture, name and price. A skin
// is unlocked with coins or gems through the buy popup or with three finished rewarded adverts; an
// unlocked skin can be chosen, and the chosen one (SelectBallNum) is the ball the launcher fires.
#include "screens/ballskin/ball_skin_catalog.h"
#include "screens/common/panel_base.h"

#include <string>
#include <vector>

namespace quillet {

class PanelBallSkinList;

class PanelBallSkin final : public PanelBase {
public:
    std::vector<BallSkinData> ballDatas = DefaultBallSkins();
    // Resource name of the row template.
    std::string pListSlot;
    Ref<GameObject> listTransform;
    Ref<PanelBallSkinList> selectSkinList;
    std::vector<Ref<PanelBallSkinList>> panelBallLists;
    // Names of the skin pictures.
    std::vector<std::string> ballSprites;

    // The rows are made the first time; every time the chosen skin is marked. A stored choice with no
    // row marks skin 0.
    void SetData() override;
    // An open buy popup is cancelled first; the next close closes the panel.
    void Close() override;
    // The picture named `name`; empty when there is none.
    std::string GetBallSprite(const std::string& name) const;
};

}  // namespace quillet
