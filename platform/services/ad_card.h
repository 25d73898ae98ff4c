#pragma once
// The countdown of a shown advert: it finishes when its time has run out; closing it before that
// is a skip.
#include "platform/services/ads_types.h"

#include <optional>
#include <string>

namespace quillet {

class AdCard {
public:
    void Open(std::string_view placement, float seconds);
    bool IsOpen() const { return open; }
    const std::string& Placement() const { return placement; }
    float SecondsLeft() const { return secondsLeft; }

    // Runs the countdown; Finished (and the card closes) when it reaches 0 in this step.
    std::optional<ShowResult> Advance(float unscaledDt);
    // The close button: Skipped while time is left. Nothing when the card is not open.
    std::optional<ShowResult> Close();

private:
    std::string placement;
    float secondsLeft = 0.0f;
    bool open = false;
};

}  // namespace quillet
