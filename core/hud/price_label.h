#pragma once
// What remains to pay for a locked item: the price less the progress already made towards it
// (coins, or rewarded advertisements still to watch), with the coin or the ads icon.
#include "core/state/price.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

#include <string>

namespace quillet {

class GameObject;
class Text;

class PriceLabel : public Component {
public:
    Ref<Text> priceText;
    Ref<GameObject> coinIcon;
    Ref<GameObject> adsIcon;

    void SetPrice(std::string item, Price price);
    const std::string& Item() const { return item; }
    const quillet::Price& Price() const { return price; }

protected:
    void Awake() override;

private:
    void Refresh();

    std::string item;
    quillet::Price price;
    Connection progressUpdate;
};

}  // namespace quillet
