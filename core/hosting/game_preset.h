#pragma once
// The games a selector or starter can show, each with its price and the template its controller is
// built from. The list lives in assets/presets/GamePresets.json in the order of GameIds::All; a game
// appears there once it is built, and its template is registered under GameTemplateResource(id).
#include "core/state/price.h"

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
// of GameIds::All are dropped with an error line; nullopt when the text is no list of presets.
std::optional<std::vector<GamePreset>> ParseGamePresets(std::string_view text, std::string_view source);

// The presets of the asset file, read once; empty (with an error line) when it is missing or broken.
const std::vector<GamePreset>& LoadGamePresets();

}  // namespace quillet
