#pragma once
// The ball skins the skins panel lists, and the stored state of each: "ball {id}" (unlocked, a
// boolean) and "ball ads {id}" (rewarded adverts still to watch, 3 when absent).
#include "screens/shop/cost_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct BallSkinData {
    int id = 0;  // position in the panel's list, set when the panel fills
    bool isUnlock = false;
    std::string ballName;  // shown, and names the picture "skin_" + ballName
    CostType costType = CostType::Default;
    int cost = 0;  // coins or gems
};

// Twelve skins; skin 0 is the free one every player has.
const std::vector<BallSkinData>& DefaultBallSkins();

std::string BallSkinArtName(std::string_view ballName);
std::string BallUnlockKey(int id);
std::string BallAdsKey(int id);

}  // namespace quillet
