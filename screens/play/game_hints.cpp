/*
 * Turns the hint asset's text into checked GameHint values and finds one by game. The first lookup
 * loads the file and keeps the list, so later lookups never touch the disk. The text passes
 * through the Stored records, then lines are cut and filtered before an entry is accepted. A file
 * that is missing or can't be parsed leaves an empty list, and every lookup then returns null.
 */
#include "screens/play/game_hints.h"

#include "platform/json/json_records.h"
#include "platform/system/paths.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quillet {
namespace {

struct StoredHint {
    std::string game;
    std::vector<std::string> lines;
    std::string gesture;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("game", self.game);
        visit("lines", self.lines);
        visit("gesture", self.gesture);
    }
};

struct StoredHints {
    std::vector<StoredHint> hints;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("hints", self.hints);
    }
};

// The match is exact: "Drag" with a capital is warned about and becomes a tap, while an empty name
// becomes a tap silently.
HintGesture GestureOf(std::string_view name, std::string_view source, std::string_view game) {
    if (name == "drag") return HintGesture::Drag;
    if (name == "swipe") return HintGesture::Swipe;
    if (name != "tap" && !name.empty())
        spdlog::warn("Game hints '{}': '{}' has gesture '{}' (tap, drag or swipe); shown as a tap", source, game, name);
    return HintGesture::Tap;
}

// At most `limit` bytes, never ending inside a UTF-8 sequence.
std::string Cut(std::string line, std::size_t limit) {
    if (line.size() <= limit) return line;
    // Steps back while the first byte to be dropped continues a character. With a limit of 44 and
    // a two-byte character at bytes 43 and 44, end moves to 43 and the whole character goes.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line.resize(end);
    return line;
}

std::vector<GameHint> LoadHints() {
    const auto path = Paths::AssetsDir() / "hints" / "GameHints.json";
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        spdlog::error("Game hints not found: add {}", path.string());
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto hints = ParseGameHints(text.str(), path.string());
    return hints ? std::move(*hints) : std::vector<GameHint>{};
}

}  // namespace

std::optional<std::vector<GameHint>> ParseGameHints(std::string_view text, std::string_view source) {
    StoredHints stored;
    if (!ReadRecord(text, stored, source)) return std::nullopt;
    std::vector<GameHint> hints;
    for (StoredHint& entry : stored.hints) {
        for (std::string& line : entry.lines) line = Cut(std::move(line), GameHint::MaxLineLength);
        // A line that is empty, or nothing but the tail of a character, shows nothing.
        std::erase_if(entry.lines, [](const std::string& line) { return line.empty(); });
        if (entry.game.empty() || entry.lines.empty()) {
            spdlog::error("Game hints '{}': an entry without a game or a line; dropped", source);
            continue;
        }
        if (std::any_of(hints.begin(), hints.end(), [&](const GameHint& h) { return h.game == entry.game; })) {
            spdlog::error("Game hints '{}': a second hint for '{}'; dropped", source, entry.game);
            continue;
        }
        // Runs after blank lines are erased, so "", "a", "b" keeps both "a" and "b".
        if (entry.lines.size() > GameHint::MaxLines) entry.lines.resize(GameHint::MaxLines);
        // The game is copied, not moved, because GestureOf still needs it for its warning.
        hints.push_back({entry.game, std::move(entry.lines), GestureOf(entry.gesture, source, entry.game)});
    }
    return hints;
}

const GameHint* FindGameHint(std::string_view game) {
    // Never changed once loaded, so the pointers handed out stay valid.
    static const std::vector<GameHint> hints = LoadHints();
    const auto found = std::find_if(hints.begin(), hints.end(), [&](const GameHint& h) { return h.game == game; });
    return found == hints.end() ? nullptr : &*found;
}

}  // namespace quillet
