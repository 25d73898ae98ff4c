#pragma once
// Base of the full-screen panels of the home screen (profile page, ranking, ball skins, shop). A
// panel swaps places with the home layer: opening fades the home layer out and the panel in, closing
// the other way round, through the home controller (CtrHome::SetHomeUI). At most one panel is open,
// recorded as PlayManager::panelBase. The back key reaches the open panel through the home
// controller, which hands each press to one receiver only.
//
// A panel's object carries a CanvasGroup (`canvasGroup`) and starts inactive; the home controller
// resets it (UIReset) when the home screen sets up.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"

namespace quillet {

class PanelBase : public Component {
public:
    static constexpr float SwapSeconds = 0.25f;

    bool isOpen = false;
    Ref<CanvasGroup> canvasGroup;

    // Opacity 0 and scale 0.95 at once.
    virtual void UIReset();
    // Loads what the panel shows; nothing in the base.
    virtual void SetData() {}
    virtual void Open();
    virtual void Close();

    // The back key reached this panel: logs "CloseBackey" and closes it.
    void OnBackKey();

    // Called when the panel has been swapped in and is fully shown (the ranking panel shows its
    // list then). Nothing in the base.
    virtual void OnSwappedIn() {}
    // The player's profile changed (a nickname was accepted): a panel that shows it refreshes.
    // Nothing in the base.
    virtual void OnProfileChanged() {}

protected:
    // Takes the group of its own object when none was set.
    void Awake() override;
};

}  // namespace quillet
