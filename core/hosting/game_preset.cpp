/*
 * Turns the preset file into the list of games a host may show, and falls back to every game,
 * free, when the file gives nothing usable. LoadGamePresets reads the file through
 * ReadGamePresets, which hands the text to ParseGamePresets. A bad entry costs only itself: it is
 * logged and skipped, and the entries after it are still judged. A text that is no record, or one
 * that leaves no entry, leads to the built-in list.
 */
#include "core/hosting/game_preset.h"

#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/system/paths.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quillet {

namespace {

struct StoredPresets {
    std::vector<GamePreset> presets;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("presets", self.presets);
    }
};

// Position of the identifier in GameIds::All; nothing for a name that is no game.
std::optional<std::size_t> OrderOf(std::string_view name) {
    const auto found = std::find(GameIds::All.begin(), GameIds::All.end(), name);
    if (found == GameIds::All.end()) return std::nullopt;
    return static_cast<std::size_t>(found - GameIds::All.begin());
}

}  // namespace

// Asked anew at each call, so an unlock counts as soon as the progress holds it. A free preset
// never reaches the progress.
bool GamePreset::IsLocked() const { return !price.IsFree() && !UserProgress::Current().IsItemPurchased(name); }

std::string GameTemplateResource(std::string_view gameId) { return "Games/" + std::string(gameId); }

std::optional<std::vector<GamePreset>> ParseGamePresets(std::string_view text, std::string_view source) {
    StoredPresets stored;
    if (!ReadRecord(text, stored, source)) return std::nullopt;
    std::vector<GamePreset> presets;
    std::optional<std::size_t> last;
    for (auto& preset : stored.presets) {
        const auto order = OrderOf(preset.name);
        if (!order) {
            spdlog::error("Game presets '{}': '{}' is no game identifier; entry dropped", source, preset.name);
            continue;
        }
        // `last` is the position of the last entry kept. With positions 0, 3, 2, 3, 4 the entries
        // 0, 3 and 4 stay: 2 is below 3, and the second 3 equals it, so one test catches both
        // disorder and repeats.
        if (last && *order <= *last) {
            spdlog::error("Game presets '{}': '{}' is repeated or out of the order of the game list; entry dropped",
                          source, preset.name);
            continue;
        }
        if (preset.price.value < 0) {
            spdlog::error("Game presets '{}': '{}' costs {}, below 0; entry dropped (a price of 0 makes it free)",
                          source, preset.name, preset.price.value);
            continue;
        }
        // Moved only for an entry that is kept: one dropped for its price does not stop a later
        // entry of the same game.
        last = order;
        if (preset.gameTemplate.empty()) preset.gameTemplate = GameTemplateResource(preset.name);
        presets.push_back(std::move(preset));
    }
    return presets;
}

std::vector<GamePreset> BuiltInGamePresets() {
    std::vector<GamePreset> presets;
    for (const std::string_view id : GameIds::All)
        presets.push_back({.name = std::string(id), .price = {}, .gameTemplate = GameTemplateResource(id)});
    return presets;
}

std::vector<GamePreset> ReadGamePresets(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::optional<std::vector<GamePreset>> presets;
    if (file) {
        std::ostringstream text;
        text << file.rdbuf();
        presets = ParseGamePresets(text.str(), path.string());
    }
    // An empty list counts as a failure too, since a host refuses to start without presets.
    if (presets && !presets->empty()) return std::move(*presets);
    spdlog::error("Game presets {} at {}: every game is offered, free; fix or restore the file",
                  !file ? "not found" : presets ? "name no game" : "unreadable", path.string());
    return BuiltInGamePresets();
}

const std::vector<GamePreset>& LoadGamePresets() {
    // Filled at the first call; a file changed later is not seen until the next run.
    static const std::vector<GamePreset> loaded = ReadGamePresets(Paths::AssetsDir() / "presets" / "GamePresets.json");
    return loaded;
}

}  // namespace quillet
