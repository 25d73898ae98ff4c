/*
 * Rewrites the remaining price and its icon when a price is set and on every progress update.
 */
#include "core/hud/price_label.h"

#include "core/state/user_progress.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace quillet {

void PriceLabel::Awake() {
    progressUpdate = UserProgress::Current().ProgressUpdate.Subscribe(this, [this] { Refresh(); });
}

void PriceLabel::SetPrice(std::string newItem, quillet::Price newPrice) {
    item = std::move(newItem);
    price = newPrice;
    // Setting a price raises no progress update, so the label is redrawn here.
    Refresh();
}

void PriceLabel::Refresh() {
    // A price of 100 with 25 already stored shows 75.
    if (priceText) priceText->text = std::to_string(price.value - UserProgress::Current().GetItemPurchaseProgress(item));
    if (coinIcon) coinIcon->SetActive(price.type == PriceType::Coins);
    if (adsIcon) adsIcon->SetActive(price.type == PriceType::Ads);
}

}  // namespace quillet
