/*
 * Runs the confirmation step between choosing an item and paying for it. A buyer gets the popup
 * through Obtain, stores the price and completion with SetPurchase, then calls one of the fillers,
 * which set picture and title and end in Open. The fillers leave the pending purchase alone, while
 * UIReset, which both buttons reach, wipes it. The completion runs only from Click_OK, once the
 * popup is already idle again.
 */
#include "screens/shop/popup_buy.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

namespace quillet {

PopupBuy* PopupBuy::Find() { return World::HasCurrent() ? FindObjectOfType<PopupBuy>(true) : nullptr; }

PopupBuy* PopupBuy::Obtain(GameObject* parent) {
    if (PopupBuy* found = Find()) return found;
    GameObject* root = Resources::Instantiate(Resource, parent);
    return root ? root->GetComponent<PopupBuy>() : nullptr;
}

void PopupBuy::Awake() {
    if (Button* ok = buttonOK.Get()) okClicked = ok->onClick.Subscribe(this, [this] { Click_OK(); });
    if (Button* cancel = buttonCancel.Get()) cancelClicked = cancel->onClick.Subscribe(this, [this] { Click_Cancel(); });
    UIReset();
}

void PopupBuy::UIReset() {
    pending = {};
    // Tweens are stopped before the values are written; a fade or scale still running from Open
    // would otherwise move them away from 0 again.
    KillTweens(canvasGroup.Get());
    KillTweens(popup.Get());
    if (CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    if (GameObject* box = popup.Get()) box->transform().localScale = {0, 0};
    for (const Ref<GameObject>& part : {view, ballSkinGroup, coinGroup})
        if (GameObject* object = part.Get()) object->SetActive(false);
    if (Image* icon = imageIcon.Get()) icon->gameObject().SetActive(false);
}

void PopupBuy::SetPurchase(Purchase purchase) { pending = std::move(purchase); }

bool PopupBuy::IsOpen() const { return view && view->activeSelf(); }

std::string PopupBuy::SpriteAt(const std::vector<std::string>& sprites, int num) {
    // An index outside the list gives an empty name instead of a read past the end: with three
    // coin pictures, 2 is the last valid index, and 3 or -1 gives none.
    return num >= 0 && num < static_cast<int>(sprites.size()) ? sprites[num] : std::string();
}

void PopupBuy::ShowPack(const std::vector<std::string>& sprites, int num, int value, std::string title) {
    // A filler only switches its own part on. Coin group, icon and ball group share one place in
    // the box, so the others must still be off from UIReset.
    if (GameObject* group = coinGroup.Get()) group->SetActive(true);
    if (Text* text = textTitle.Get()) text->text = std::move(title);
    if (Image* picture = imageCoin.Get()) picture->sprite = SpriteAt(sprites, num);
    if (Text* text = textValue.Get()) text->text = Utility::ChangeThousandsSeparator(value);
    Open();
}

void PopupBuy::SetCoin(int num, int value) { ShowPack(spriteCoin, num, value, "Get Coins?"); }
void PopupBuy::SetGem(int num, int value) { ShowPack(spriteGem, num, value, "Get Gems?"); }

void PopupBuy::SetIcon(int num) {
    if (Image* icon = imageIcon.Get()) {
        icon->gameObject().SetActive(true);
        icon->sprite = SpriteAt(spriteIcon, num);
        icon->SetNativeSize();
    }
    if (Text* text = textTitle.Get()) text->text = tr("Get?");
    Open();
}

void PopupBuy::SetBallIcon(std::string picture) {
    if (GameObject* group = ballSkinGroup.Get()) group->SetActive(true);
    if (Text* text = textTitle.Get()) text->text = tr("Get?");
    if (Image* ball = imageBall.Get()) {
        ball->sprite = std::move(picture);
        ball->SetNativeSize();
    }
    Open();
}

void PopupBuy::Open() {
    // Drawn above whatever panel asked for it.
    gameObject().SetAsLastSibling();
    if (GameObject* object = view.Get()) object->SetActive(true);
    KillTweens(canvasGroup.Get());
    KillTweens(popup.Get());
    UiTween::Fade(canvasGroup.Get(), 1, OpenSeconds).SetEase(Ease::OutSine);
    UiTween::Scale(popup.Get(), 1.0f, OpenSeconds).SetEase(Ease::OutBack);
}

void PopupBuy::Click_OK() {
    // Taken out before UIReset clears it. A second press then finds no completion and returns, and
    // a completion that opens the popup again is not wiped by this reset.
    Purchase purchase = std::move(pending);
    UIReset();
    if (!purchase.complete) return;
    // The balance may have changed since the popup opened (a grant, another purchase).
    if (!CanAfford(purchase.currency, purchase.cost)) {
        TellNotEnough(purchase.currency);
        return;
    }
    purchase.complete();
}

void PopupBuy::Click_Cancel() { UIReset(); }

bool PopupBuy::CancelOpen() {
    PopupBuy* popup = Find();
    // True means an open popup was cancelled here; false leaves the caller free to close its own
    // panel.
    if (!popup || !popup->IsOpen()) return false;
    popup->Click_Cancel();
    return true;
}

}  // namespace quillet
