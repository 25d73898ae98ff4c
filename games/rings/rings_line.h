#pragma once
// A line of the rings field found complete: its cells in order and the colours every one holds.
#include "platform/engine/object.h"

#include <vector>

namespace quillet {

class RingsController;

struct RingsLine {
    std::vector<Ref<RingsController>> rings;
    std::vector<int> colors;
};

}  // namespace quillet
