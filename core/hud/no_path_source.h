#pragma once
// A game that can report that a piece found no way to the cell the player chose (the path-lines
// game). Declared here so that the no-path warning needs no game above the core.
#include "platform/engine/event.h"

namespace quillet {

class NoPathSource {
public:
    virtual Event<>& NoPathEvent() = 0;

protected:
    ~NoPathSource() = default;
};

}  // namespace quillet
