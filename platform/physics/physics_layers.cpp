/*
 * Hands out collision layer numbers by name from one process-wide table that only grows, so a name
 * keeps its number until the program ends and the numbers follow the order of first use.
 */
#include "platform/physics/physics_layers.h"

#include <spdlog/spdlog.h>

#include <array>
#include <string>

namespace quillet {
namespace {

struct LayerNames {
    std::array<std::string, PhysicsLayers::MaxLayers> names;
    int used = 0;
};

LayerNames& Names() {
    static LayerNames table;
    return table;
}

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    LayerNames& table = Names();
    for (int i = 0; i < table.used; ++i)
        if (table.names[i] == name) return i;
    if (table.used == MaxLayers) {
        spdlog::error("No collision layer left for \"{}\": at most {} names can be used", name, MaxLayers);
        return MaxLayers - 1;
    }
    table.names[table.used] = std::string(name);
    return table.used++;
}

// A name not seen before takes a layer here too. Names on layers 0 and 2 give 1 | 4 = 5.
LayerMask PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask = 0;
    for (std::string_view name : names) mask |= LayerBit(NameToLayer(name));
    return mask;
}

}  // namespace quillet
