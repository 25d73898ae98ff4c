#pragma once
// Buying with a currency, as the shop, the profile icons and the ball skins do it: a price in coins
// or gems, the balance it is checked against, the charge, and what the player hears and reads when
// the balance is short.
#include "platform/i18n/translate.h"
#include "screens/shop/cost_type.h"

#include <functional>
#include <string_view>

namespace quillet {

class Component;
class GameObject;

// A purchase waiting for the buy popup's OK. `complete` charges and hands over the item.
struct Purchase {
    CostType currency = CostType::Default;
    int cost = 0;
    std::function<void()> complete;
};

inline constexpr std::string_view kNotEnoughGem = N_("Not enough gem.");
inline constexpr std::string_view kNotEnoughCoin = N_("Not enough coin.");

// The stored balance of coins or gems; 0 for any other kind.
int Balance(CostType currency);
bool CanAfford(CostType currency, int cost);
// The toast "Not enough gem." or "Not enough coin." for 1.5 s and the error sound.
void TellNotEnough(CostType currency);
// Where a buyer inside a home panel opens the buy popup: beside the panel, on the home canvas.
GameObject* PopupParentFor(const Component& buyer);
// Lowers the coin or gem balance by `cost` and sets that counter's text at once.
void Charge(CostType currency, int cost);

}  // namespace quillet
