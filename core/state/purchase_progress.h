#pragma once
// Unlock progress of one item, such as the rewarded advertisements watched so far towards it.
#include <string>

namespace quillet {

struct PurchaseProgress {
    std::string item;
    int value = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("item", self.item);
        visit("value", self.value);
    }
};

}  // namespace quillet
