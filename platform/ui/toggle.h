#pragma once
// An on/off control: a click flips it; `graphic` (the check mark) shows only while it is on.
#include "platform/engine/event.h"
#include "platform/ui/selectable.h"

namespace quillet {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void ShowMark();
    bool on = true;
};

}  // namespace quillet
