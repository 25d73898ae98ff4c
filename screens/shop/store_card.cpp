/*
 * Holds one confirmation callback between Show and the player's answer. Show stores it and
 * activates the card, Confirm hides the card and runs it, and Cancel hides the card and drops it.
 */
#include "screens/shop/store_card.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <spdlog/spdlog.h>

namespace quillet {

void StoreCard::Awake() {
    if (Button* confirm = buttonConfirm.Get()) confirmClicked = confirm->onClick.Subscribe(this, [this] { Click_Confirm(); });
    if (Button* cancel = buttonCancel.Get()) cancelClicked = cancel->onClick.Subscribe(this, [this] { Click_Cancel(); });
}

void StoreCard::Show(std::string packPicture, int gems, std::string price, std::function<void()> onConfirm) {
    confirmed = std::move(onConfirm);
    if (Image* pack = imagePack.Get()) pack->sprite = std::move(packPicture);
    if (Text* amount = textAmount.Get()) amount->text = Utility::ChangeThousandsSeparator(gems) + " Gems";
    if (Text* label = textPrice.Get()) label->text = std::move(price);
    // Moved to the end of its siblings so that it draws over whatever was added to the panel
    // since.
    gameObject().SetAsLastSibling();
    gameObject().SetActive(true);
}

void StoreCard::Click_Confirm() {
    // The callback is taken out and the card hidden before it runs, so a second press finds
    // nothing to confirm, and a callback that calls Show again keeps its new purchase and its open
    // card.
    auto onConfirm = std::move(confirmed);
    confirmed = nullptr;
    gameObject().SetActive(false);
    if (!onConfirm) return;
    spdlog::info("Test store purchase confirmed");
    onConfirm();
}

void StoreCard::Click_Cancel() {
    confirmed = nullptr;
    gameObject().SetActive(false);
}

}  // namespace quillet
