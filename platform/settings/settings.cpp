/*
 * Builds the settings in layers: the built-in values first, then the defaults file, then the
 * player's file, each laid over the result of the one before. For each file the text is read,
 * parsed whole, searched for unknown names, and then kFields is walked to pick the matching Apply
 * overload, which checks a value before storing it. A refused file or value leaves what the lower
 * layer set. Load only returns a result; the running game sees it once it is handed to Use.
 */
#include "platform/settings/settings.h"

#include "platform/system/paths.h"

#include <spdlog/spdlog.h>
#include <toml++/toml.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <variant>

namespace quillet {
namespace {

// Ties a dotted name to the member it fills. The type parameter selects the Apply overload, and so
// the type the file must hold.
template <class T>
struct Field {
    std::string_view path;
    T& (*ref)(Settings&);
    // lowest() is the most negative double; min() would be the smallest positive one and would
    // refuse zero. Only the number overloads of Apply read these limits.
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
};
using AnyField = std::variant<Field<int>, Field<float>, Field<bool>, Field<std::string>>;

// Every setting once: its dotted name in the file, where it lives, and the range it must keep.
const AnyField kFields[] = {
    Field<int>{"window.width", [](Settings& s) -> int& { return s.window.width; }, 64, 16384},
    Field<int>{"window.height", [](Settings& s) -> int& { return s.window.height; }, 64, 16384},
    Field<bool>{"window.fullscreen", [](Settings& s) -> bool& { return s.window.fullscreen; }},
    Field<bool>{"window.vsync", [](Settings& s) -> bool& { return s.window.vsync; }},
    Field<std::string>{"font.path", [](Settings& s) -> std::string& { return s.fontPath; }},
    Field<bool>{"ads.test_mode", [](Settings& s) -> bool& { return s.ads.testMode; }},
    Field<float>{"ads.fill_rate", [](Settings& s) -> float& { return s.ads.fillRate; }, 0, 1},
    Field<float>{"ads.load_delay_seconds", [](Settings& s) -> float& { return s.ads.loadDelaySeconds; }, 0, 3600},
    Field<float>{"ads.advert_seconds", [](Settings& s) -> float& { return s.ads.advertSeconds; }, 0.1, 3600},
    Field<std::string>{"ads.game_id", [](Settings& s) -> std::string& { return s.ads.gameId; }},
    Field<std::string>{"ads.android_game_id", [](Settings& s) -> std::string& { return s.ads.androidGameId; }},
    Field<std::string>{"ads.ios_game_id", [](Settings& s) -> std::string& { return s.ads.iosGameId; }},
    Field<std::string>{"ads.other_game_id", [](Settings& s) -> std::string& { return s.ads.otherGameId; }},
    Field<std::string>{"addresses.store_page", [](Settings& s) -> std::string& { return s.addresses.storePage; }},
    Field<std::string>{"addresses.other_games", [](Settings& s) -> std::string& { return s.addresses.otherGames; }},
    Field<std::string>{"addresses.social_page", [](Settings& s) -> std::string& { return s.addresses.socialPage; }},
    Field<std::string>{"services.analytics_api_key",
                       [](Settings& s) -> std::string& { return s.services.analyticsApiKey; }},
    Field<std::string>{"services.leaderboard_id", [](Settings& s) -> std::string& { return s.services.leaderboardId; }},
    Field<std::string>{"services.breaker_leaderboard_id",
                       [](Settings& s) -> std::string& { return s.services.breakerLeaderboardId; }},
    Field<int>{"shop.remove_ads_gem_price", [](Settings& s) -> int& { return s.shop.removeAdsGemPrice; }, 0,
               std::numeric_limits<int>::max()},
};

bool IsKnownPath(std::string_view path) {
    for (const auto& field : kFields)
        if (std::visit([&](const auto& f) { return f.path == path; }, field)) return true;
    return false;
}

// Goes down into tables, building the dotted name on the way: under [ads], a misspelt fil_rate is
// looked up as "ads.fil_rate" and warned about. A plain value where a table belongs, such as
// window = 3, is reported as unknown too, since "window" alone is no setting.
void WarnUnknownKeys(const toml::table& table, const std::string& prefix, std::string_view origin) {
    for (const auto& [key, node] : table) {
        const std::string path = prefix.empty() ? std::string(key.str()) : prefix + "." + std::string(key.str());
        if (const auto* inner = node.as_table())
            WarnUnknownKeys(*inner, path, origin);
        else if (!IsKnownPath(path))
            spdlog::warn("Settings {}: unknown setting \"{}\" is ignored.", origin, path);
    }
}

void WarnBadValue(std::string_view origin, std::string_view path, std::string_view wanted) {
    // The value itself is not shown: it may be a key.
    spdlog::warn("Settings {}: \"{}\" must be {}; the value is ignored.", origin, path, wanted);
}

void Apply(Settings& settings, const toml::node& node, const Field<int>& field, std::string_view origin) {
    // value_exact does not convert, so 540.0 or "540" is refused for a whole number.
    const auto value = node.value_exact<std::int64_t>();
    // The range is checked on the 64-bit value, before the cast narrows it: 2147483648 is refused
    // rather than wrapped. An int field must therefore give limits that fit an int, as the default
    // ones do not.
    if (!value || *value < field.min || *value > field.max)
        return WarnBadValue(origin, field.path, fmt::format("a whole number from {} to {}", field.min, field.max));
    field.ref(settings) = static_cast<int>(*value);
}

void Apply(Settings& settings, const toml::node& node, const Field<float>& field, std::string_view origin) {
    const auto value = node.value<double>();  // whole numbers are welcome too
    // Written as "not inside" because TOML allows nan, which fails every comparison: a test for
    // "below min or above max" would let it through.
    if (!value || !(*value >= field.min && *value <= field.max))
        return WarnBadValue(origin, field.path, fmt::format("a number from {} to {}", field.min, field.max));
    field.ref(settings) = static_cast<float>(*value);
}

void Apply(Settings& settings, const toml::node& node, const Field<bool>& field, std::string_view origin) {
    const auto value = node.value_exact<bool>();
    if (!value) return WarnBadValue(origin, field.path, "true or false");
    field.ref(settings) = *value;
}

void Apply(Settings& settings, const toml::node& node, const Field<std::string>& field, std::string_view origin) {
    // An empty text is a value like others and replaces the one below it; only a missing key keeps
    // that.
    const auto value = node.value_exact<std::string>();
    if (!value) return WarnBadValue(origin, field.path, "a quoted text");
    field.ref(settings) = *value;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of `text` here, yet str() still gives an empty text, so it
    // counts as read and changes nothing.
    text << in.rdbuf();
    return text.str();
}

void OverlayFile(Settings& settings, const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, status() does not throw. Failures other than "not found" pass both
    // checks below and end in the warning that the file cannot be read.
    const auto type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) {
        spdlog::debug("No settings file at {}", file.string());
        return;
    }
    // Reading a folder gives no text and no error: without this it would be ignored without a word.
    if (type == std::filesystem::file_type::directory) {
        spdlog::warn("Settings file {} is a folder, not a file; it is ignored and the values below it are kept.",
                     file.string());
        return;
    }
    const auto text = ReadFile(file);
    if (!text) {
        spdlog::warn("Settings file {} cannot be read; the values below it are kept.", file.string());
        return;
    }
    Settings::Overlay(settings, *text, file.string());
}

Settings& CurrentSettings() {
    // Made on first use, so Current() works before Use() has been called.
    static Settings settings;
    return settings;
}

}  // namespace

void Settings::Overlay(Settings& settings, std::string_view tomlText, std::string_view origin) {
    toml::table table;
    try {
        // A syntax error anywhere drops the whole text before any setting is touched, while a bad
        // value found later costs only that one setting.
        table = toml::parse(tomlText, origin);
    } catch (const toml::parse_error& error) {
        // Only the place: the parser's description may quote the text there, which may be a key.
        spdlog::warn("Settings {} cannot be parsed (line {}, column {}); the values below it are kept.", origin,
                     error.source().begin.line, error.source().begin.column);
        return;
    }
    WarnUnknownKeys(table, "", origin);
    for (const auto& field : kFields) {
        std::visit(
            [&](const auto& f) {
                // at_path follows the dots through the nested tables. A key that is absent gives
                // an empty view and the setting is left alone, which is what lets a file name only
                // what it changes.
                const auto node = table.at_path(f.path);
                if (node) Apply(settings, *node.node(), f, origin);
            },
            field);
    }
}

// The later file wins, value by value. With a built-in window.width of 540, 720 in `defaults` and
// 100000 in `overlay`, the last is over 16384 and refused, so the result is 720.
Settings Settings::LoadFiles(const std::filesystem::path& defaults, const std::filesystem::path& overlay) {
    Settings settings;
    std::error_code error;
    // Missing defaults get a warning of their own, since OverlayFile treats an absent file as
    // normal and notes it only at debug level.
    if (!std::filesystem::exists(defaults, error))
        spdlog::warn("Default settings {} are missing; built-in values are used. Set QUILLET_ASSETS to the "
                     "assets folder.",
                     defaults.string());
    else
        OverlayFile(settings, defaults);
    OverlayFile(settings, overlay);
    return settings;
}

Settings Settings::Load() {
    return LoadFiles(Paths::AssetsDir() / kFileName, Paths::ConfigDir() / kFileName);
}

const Settings& Settings::Current() { return CurrentSettings(); }
// Assigns into the one shared object, so references from Current() stay valid and show the new
// values; views into its old texts may not.
void Settings::Use(Settings settings) { CurrentSettings() = std::move(settings); }

}  // namespace quillet
