#pragma once
// Collision layers by name ("Ball", "RayTriggerL" ...): the first use of a name gives it the next
// free layer, so scenes and their ray casts agree on the bits without a table kept by hand.
#include "platform/physics/physics_types.h"

#include <initializer_list>
#include <string_view>

namespace quillet {

class PhysicsLayers {
public:
    static constexpr int MaxLayers = 16;

    // The layer of `name`, given out on first use; the last layer when all 16 are taken (logged).
    static int NameToLayer(std::string_view name);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace quillet
