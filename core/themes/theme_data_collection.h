#pragma once
// The themes of one game, in display order (the first is the default), loaded from the resource
// "Themes/ThemesCollection" + game identifier. Resources named "Themes/<name>" are the data files
// <assets>/themes/<name>.json, so the collection of the empty identifier (before any game was played)
// is themes/ThemesCollection.json and that of "GameController_CountDown" is
// themes/ThemesCollectionGameController_CountDown.json.
#include "core/themes/theme_data.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct ThemesCollection {
    // Shared, so a theme keeps its identity while a list of it is copied around.
    std::vector<std::shared_ptr<const ThemePreset>> themes;

    static std::string ResourceName(std::string_view gameId);
    // The data file of a resource "Themes/<name>"; empty for any other name, or one that could leave the
    // themes folder (game identifiers come from stored data).
    static std::filesystem::path ResourcePath(std::string_view resourceName);

    // The collection of `gameId`, read once per run: later calls give the same collection and presets.
    // Null, with an error naming the file, when it is missing, unreadable or has no themes.
    static std::shared_ptr<const ThemesCollection> Load(std::string_view gameId);
    // The collection in `text`; nullopt (logged with `source`) when it is not one or has no themes.
    static std::optional<ThemesCollection> Parse(std::string_view text, std::string_view source);

    // The first theme named `name`, or null.
    std::shared_ptr<const ThemePreset> Find(std::string_view name) const;
    // The theme stored as the game's choice, or the first theme when nothing is stored or the stored
    // name is not in the list.
    std::shared_ptr<const ThemePreset> Choose(const std::optional<std::string>& storedName) const;
};

}  // namespace quillet
