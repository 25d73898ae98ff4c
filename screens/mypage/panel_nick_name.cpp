#include "screens/mypage/panel_nick_name.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "screens/common/panel_base.h"
#include "screens/home/ctr_home.h"
#include "screens/home/my_info.h"
#include "shell/flow/play_manager.h"
#include "profile/game_data.h"

namespace quillet {

void PanelNickName::Awake() {
    form.Attach(textNickInput.Get(), myPanel.Get());
    if (InputField* input = textNickInput.Get()) {
        input->SetTextWithoutNotify(GameData::NickName());
        started = input->onStartEdit.Subscribe(this, [this](const std::string&) { StartEditing(); });
        changed = input->onValueChanged.Subscribe(this, [this](const std::string&) { ValueChanged(); });
        ended = input->onEndEdit.Subscribe(this, [this](const std::string&) { EndEditing(); });
    }
    if (Button* ok = buttonOK.Get()) okClicked = ok->onClick.Subscribe(this, [this] { ClickOK(); });
    if (Button* close = buttonClose.Get()) closeClicked = close->onClick.Subscribe(this, [this] { ClosePanel(); });
}

void PanelNickName::StartEditing() { form.StartEditing(); }
void PanelNickName::ValueChanged() { form.ValueChanged(); }
void PanelNickName::EndEditing() { form.EndEditing(); }

void PanelNickName::ClickOK() {
    if (!form.Accept()) return;
    PlayManager* manager = PlayManager::Instance();
    if (auto* home = manager ? dynamic_cast<CtrHome*>(manager->currentBase()) : nullptr) {
        if (MyInfo* info = home->_MyInfo.Get()) info->SetMyInfo();
        if (PanelBase* page = home->panelMyPage.Get()) page->OnProfileChanged();
    }
    Close();
}

void PanelNickName::ClosePanel() { Close(); }

}  // namespace quillet
