/*
 * Runs the two halves of a panel's swap as mirror images: each flips isOpen, updates the manager's
 * record, plays a sound and hands the panel's group to HomePort for the fade. When PlayManager or
 * HomePort is absent, just that step is skipped.
 */
#include "screens/common/panel_base.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"
#include "screens/common/home_port.h"
#include "shell/flow/play_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <spdlog/spdlog.h>

namespace quillet {
namespace {

// Finds or adds the group on first need and caches it, so UIReset, Open and Close do not depend on
// Awake having run.
CanvasGroup* GroupOf(PanelBase& panel) {
    if (!panel.canvasGroup) {
        CanvasGroup* group = panel.GetComponent<CanvasGroup>();
        if (!group) group = panel.gameObject().AddComponent<CanvasGroup>();
        panel.canvasGroup = group;
    }
    return panel.canvasGroup.Get();
}

}  // namespace

void PanelBase::Awake() { GroupOf(*this); }

void PanelBase::UIReset() {
    GroupOf(*this)->alpha = 0;
    transform().localScale = {0.95f, 0.95f};
}

void PanelBase::Open() {
    if (isOpen) return;
    isOpen = true;
    if (auto* manager = PlayManager::Instance()) manager->panelBase = this;
    PlaySoundEffect(SoundList::sound_common_btn_in);
    if (HomePort* home = HomePort::Current()) home->SetHomeUI(false, GroupOf(*this), SwapSeconds);
}

void PanelBase::Close() {
    if (!isOpen) return;
    isOpen = false;
    // Cleared only while it still names this panel, so closing one does not erase the record of
    // another opened since.
    if (auto* manager = PlayManager::Instance(); manager && manager->panelBase == this) manager->panelBase.Reset();
    PlaySoundEffect(SoundList::sound_common_btn_close);
    if (HomePort* home = HomePort::Current()) home->SetHomeUI(true, GroupOf(*this), SwapSeconds);
}

void PanelBase::OnBackKey() {
    spdlog::info("CloseBackey");
    Close();
}

}  // namespace quillet
