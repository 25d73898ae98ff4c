#pragma once
// A delayed return request: the instance goes back to its pool after `time` seconds of game time,
// unless it came back (or went out again) in the meantime.
#include "platform/engine/game_object.h"

#include <cstdint>

namespace quillet {

struct PoolTimeObject {
    Ref<GameObject> instance;
    float time = 0;
    // The hand-out the request belongs to; a later hand-out of the same instance is not touched.
    std::uint64_t handOut = 0;
};

}  // namespace quillet
