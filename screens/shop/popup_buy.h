#pragma once
// The confirmation of every purchase made with a currency: "Get Coins?" or "Get Gems?" with the
// pack's picture and amount, or "Get?" with a profile icon or a ball skin. It lives in the home screen
// for good and is idle (switched off, transparent, its box at scale 0) until a buyer fills it.
//
// A buyer hands over one pending purchase and then opens the popup with one of the fillers. OK closes
// the popup, checks the balance again and completes that purchase once; Cancel closes it and drops
// the purchase. Handing over a new purchase before OK replaces the pending one, so nothing is ever
// charged twice or for an earlier, abandoned choice.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "screens/shop/purchase.h"

#include <string>
#include <vector>

namespace quillet {

class Button;
class CanvasGroup;
class Image;
class Text;

class PopupBuy final : public Component {
public:
    static constexpr float OpenSeconds = 0.2f;

    // Pictures by index: coin packs, gem packs and profile icons.
    std::vector<std::string> spriteCoin;
    std::vector<std::string> spriteGem;
    std::vector<std::string> spriteIcon;
    Ref<Image> imageCoin;
    Ref<Image> imageIcon;
    Ref<Image> imageBall;
    Ref<GameObject> coinGroup;
    Ref<GameObject> ballSkinGroup;
    Ref<Text> textTitle;
    Ref<Text> textValue;
    // The popup (dimmer and box) that is switched off while idle, its opacity, and the box.
    Ref<GameObject> view;
    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> popup;
    Ref<Button> buttonOK;
    Ref<Button> buttonCancel;

    static constexpr const char* Resource = "Popup/PopupBuy";

    // The home screen's popup, or null.
    static PopupBuy* Find();
    // The home screen's popup, made under `parent` from its resource when the screen has none yet.
    static PopupBuy* Obtain(GameObject* parent);

    // Idle: switched off, transparent, box at scale 0, nothing pending.
    void UIReset();
    // The purchase that OK completes; replaces any that is pending.
    void SetPurchase(Purchase purchase);
    bool HasPendingPurchase() const { return static_cast<bool>(pending.complete); }
    bool IsOpen() const;

    void SetCoin(int num, int value);
    void SetGem(int num, int value);
    void SetIcon(int num);
    void SetBallIcon(std::string picture);

    void Click_OK();
    void Click_Cancel();
    // Cancels the home screen's popup when it is open (the back key reaching a panel under it).
    static bool CancelOpen();

protected:
    void Awake() override;

private:
    void Open();
    void ShowPack(const std::vector<std::string>& sprites, int num, int value, std::string title);
    static std::string SpriteAt(const std::vector<std::string>& sprites, int num);

    Purchase pending;
    Connection okClicked;
    Connection cancelClicked;
};

}  // namespace quillet
