#pragma once
// The test-mode store's card that comes before a gem pack, as the test adverts do before a reward:
// it names the pack and its price, says that nothing is charged, and waits for the player to confirm
// or cancel. One pack at a time; showing another replaces the waiting one.
#include "platform/engine/component.h"
#include "platform/engine/event.h"

#include <functional>
#include <string>

namespace quillet {

class Button;
class Image;
class Text;

class StoreCard final : public Component {
public:
    Ref<Image> imagePack;
    Ref<Text> textAmount;
    Ref<Text> textPrice;
    Ref<Button> buttonConfirm;
    Ref<Button> buttonCancel;

    void Show(std::string packPicture, int gems, std::string price, std::function<void()> onConfirm);
    bool IsShown() const { return gameObject().activeSelf(); }
    void Click_Confirm();
    void Click_Cancel();

protected:
    void Awake() override;

private:
    std::function<void()> confirmed;
    Connection confirmClicked;
    Connection cancelClicked;
};

}  // namespace quillet
