#pragma once
// The brick of the merged game: a numbered brick that shows a picture instead of its number once it
// reaches the highest number, and turns against its piece so that its number stays upright.
#include "core/bricks/numbered_brick.h"

#include <functional>
#include <string>

namespace quillet {

class MergedBrick : public NumberedBrick {
public:
    // Set in the template.
    std::string xBrick = "merged_x";  // picture shown at maxNumber
    int maxNumber = 7;

    bool IsMaxNumber() const { return Number() == maxNumber; }

    // At maxNumber: the picture label in the theme's last label colour on a body of its last sprite
    // colour; below it as any numbered brick.
    void UpdateColors(const ThemePreset& theme) override;
    // Turns the brick (local rotation, degrees) to `targetDegrees`, then calls `onComplete`.
    void DoRotate(float targetDegrees, std::function<void()> onComplete);
};

}  // namespace quillet
