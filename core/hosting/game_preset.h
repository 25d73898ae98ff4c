#pragma once
// The games a selector or starter can show, each with its price and the template its controller is
// built from. The list lives in assets/presets/GamePresets.json in the order of GameIds::All; a game
// appears there once it is built, and its template is registered under GameTemplateResource(id).
#include "core/state/price.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct GamePreset {
    std::string name;          // the game identifier (GameIds): the built game's name and save key
    Price price;
    std::string gameTemplate;  // resource the controller is built from; GameTemplateResource(name) if unset

    // Locked: it has a price and is not among the unlocked items (UserProgress).
    bool IsLocked() const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("price", self.price);
        visit("gameTemplate", self.gameTemplate);
    }
};

// "Games/" + identifier: where a game registers the builder of its controller.
std::string GameTemplateResource(std::string_view gameId);

// The presets of `text`: entries whose name is no game identifier, repeats a name or breaks the order
// of GameIds::All, or whose price is below 0, are dropped with an error line; nullopt when the text is
// no list of presets.
std::optional<std::vector<GamePreset>> ParseGamePresets(std::string_view text, std::string_view source);

// Every game of GameIds::All, in that order, each free: what the play scene hosts when the preset file
// cannot be used, so that it never stands without a game.
std::vector<GamePreset> BuiltInGamePresets();

// The presets of the file at `path`; the built-in list (with an error line) when it is missing, broken
// or names no game.
std::vector<GamePreset> ReadGamePresets(const std::filesystem::path& path);

// The presets of the asset file, read once (ReadGamePresets).
const std::vector<GamePreset>& LoadGamePresets();

}  // namespace quillet
