#pragma once
// The price of a locked item (a game, a theme): coins to pay, or rewarded advertisements to watch.
#include "platform/json/json_records.h"

#include <string>

namespace quillet {

enum class PriceType { Coins = 0, Ads = 1 };

struct Price {
    PriceType type = PriceType::Coins;
    int value = 0;  // 0 or less: free

    bool IsFree() const { return value <= 0; }
    bool operator==(const Price&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("type", self.type);
        visit("value", self.value);
    }
};

// Stored by name ("Coins", "Ads"), so data files read plainly.
template <>
struct JsonValue<PriceType> {
    static OrderedJson Write(PriceType type) { return type == PriceType::Ads ? "Ads" : "Coins"; }
    static bool Read(const OrderedJson& json, PriceType& out, std::string_view) {
        if (!json.is_string()) return false;
        const auto& name = json.get_ref<const std::string&>();
        if (name == "Coins") out = PriceType::Coins;
        else if (name == "Ads") out = PriceType::Ads;
        else return false;
        return true;
    }
};

}  // namespace quillet
