/*
 * Maps event types to their stored names and back through one shared table, so the two directions
 * agree; each lookup is a linear scan over its rows.
 */
#include "platform/input/input_event.h"

#include <array>
#include <utility>

namespace quillet {
namespace {

constexpr std::array<std::pair<InputEvent::Type, std::string_view>, 10> kNames{{
    {InputEvent::Type::Down, "down"},
    {InputEvent::Type::Up, "up"},
    {InputEvent::Type::Move, "move"},
    {InputEvent::Type::Key, "key"},
    {InputEvent::Type::KeyUp, "keyup"},
    {InputEvent::Type::Text, "text"},
    {InputEvent::Type::Focus, "focus"},
    {InputEvent::Type::Background, "background"},
    {InputEvent::Type::Resize, "resize"},
    {InputEvent::Type::Quit, "quit"},
}};

}  // namespace

std::string_view TypeName(InputEvent::Type type) {
    for (const auto& [t, name] : kNames)
        if (t == type) return name;
    // Reached only by a value that has no row, such as an enumerator added without one; it would
    // then read back as Move.
    return "move";
}

std::optional<InputEvent::Type> ParseTypeName(std::string_view name) {
    for (const auto& [t, n] : kNames)
        if (n == name) return t;
    return std::nullopt;
}

}  // namespace quillet
