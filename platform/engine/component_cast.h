#pragma once
// Look-up of a component by type without a dynamic_cast per look-up. Every concrete component type
// gets a small id when its first instance is added; for each requested type T a table indexed by
// that id keeps what dynamic_cast answered the first time: no match, or the offset from the
// Component to its T part. Both are fixed for a concrete type, so later look-ups are one load.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace quillet {

class Component;

namespace detail {

std::uint32_t NextComponentTypeId();

template <class Concrete>
std::uint32_t ComponentTypeId() {
    static const std::uint32_t id = NextComponentTypeId();
    return id;
}

template <class T>
struct ComponentCastTable {
    static constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t NoMatch = Unknown + 1;
    // Grows only when a concrete type is first asked for as a T, never on a steady frame.
    static inline std::vector<std::ptrdiff_t> offsets;
};

// `component` as a T, or null; `typeId` is the id of its concrete type.
template <class T>
T* CastComponent(Component* component, std::uint32_t typeId) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        using Table = ComponentCastTable<std::remove_cv_t<T>>;
        auto& offsets = Table::offsets;
        if (typeId >= offsets.size()) offsets.resize(typeId + 1, Table::Unknown);
        std::ptrdiff_t& offset = offsets[typeId];
        if (offset == Table::Unknown) {
            T* cast = dynamic_cast<T*>(component);
            offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : Table::NoMatch;
            return cast;
        }
        if (offset == Table::NoMatch) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
    }
}

}  // namespace detail
}  // namespace quillet
