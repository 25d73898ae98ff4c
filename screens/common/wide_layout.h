#pragma once
// Places a screen's blocks for the window's shape: in a tall window they stand one under the other,
// in a wide one side by side, so a landscape window uses its width instead of showing the phone's
// column between two empty halves. It follows the canvas when the window changes shape.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <optional>
#include <vector>

namespace quillet {

class GameObject;

class WideLayout final : public Component {
public:
    struct Place {
        Ref<GameObject> block;
        Vector2 tall;  // anchored position in a tall window
        Vector2 wide;  // anchored position in a wide one
    };
    std::vector<Place> places;

    // A canvas wider than tall.
    static bool IsWide();

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
    std::optional<bool> appliedWide;
};

}  // namespace quillet
