#pragma once
// Shows an interstitial video each time it is enabled, when one is ready and "no_ads" is not owned.
#include "platform/engine/component.h"

namespace quillet {

class GameOverAds final : public Component {
protected:
    void OnEnable() override;
};

}  // namespace quillet
