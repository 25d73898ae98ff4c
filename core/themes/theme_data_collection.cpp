/*
 * Finds a game's theme file, reads it and keeps the result for the rest of the run. Load turns the
 * game identifier into a resource name and looks in the cache; only on a miss does it map the name
 * to a path, read the file and pass its text to Parse. Parse reads plain records and moves each
 * one into a shared constant preset, and Choose picks from that list by the stored name.
 */
#include "core/themes/theme_data_collection.h"

#include "platform/system/paths.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <map>
#include <sstream>

namespace quillet {

namespace {
constexpr std::string_view kCollectionPrefix = "Themes/ThemesCollection";
constexpr std::string_view kThemesFolder = "Themes/";

// A stored file, as read from disk: the presets of the list it declares.
struct StoredCollection {
    std::vector<ThemePreset> themes;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("themes", self.themes);
    }
};

// Allowing no dot or slash keeps the name a single file name inside the themes folder: "../x"
// fails at its first character. An empty name passes here, so the caller tests for that itself.
bool IsPlainName(std::string_view name) {
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '-';
        if (!plain) return false;
    }
    return true;
}

std::map<std::string, std::shared_ptr<const ThemesCollection>, std::less<>>& LoadedCollections() {
    static std::map<std::string, std::shared_ptr<const ThemesCollection>, std::less<>> loaded;
    return loaded;
}
}  // namespace

std::string ThemesCollection::ResourceName(std::string_view gameId) {
    return std::string(kCollectionPrefix) + std::string(gameId);
}

std::filesystem::path ThemesCollection::ResourcePath(std::string_view resourceName) {
    if (!resourceName.starts_with(kThemesFolder)) return {};
    const std::string_view name = resourceName.substr(kThemesFolder.size());
    if (name.empty() || !IsPlainName(name)) return {};
    return Paths::AssetsDir() / "themes" / (std::string(name) + ".json");
}

std::optional<ThemesCollection> ThemesCollection::Parse(std::string_view text, std::string_view source) {
    StoredCollection stored;
    if (!ReadRecord(text, stored, source)) return std::nullopt;
    if (stored.themes.empty()) {
        spdlog::error("Theme collection '{}' has no themes", source);
        return std::nullopt;
    }
    ThemesCollection collection;
    collection.themes.reserve(stored.themes.size());
    for (auto& preset : stored.themes)
        collection.themes.push_back(std::make_shared<const ThemePreset>(std::move(preset)));
    return collection;
}

std::shared_ptr<const ThemesCollection> ThemesCollection::Load(std::string_view gameId) {
    const std::string resource = ResourceName(gameId);
    auto& loaded = LoadedCollections();
    if (const auto found = loaded.find(resource); found != loaded.end()) return found->second;

    const auto path = ResourcePath(resource);
    // ResourceName supplies the folder and a plain prefix, so an empty path here means that the
    // game identifier holds a character IsPlainName refuses.
    if (path.empty()) {
        spdlog::error("Theme collection '{}': not a resource name of the themes folder", resource);
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        spdlog::error("Theme collection '{}' not found: add {}", resource, path.string());
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    auto collection = Parse(text.str(), path.string());
    if (!collection) return nullptr;
    auto shared = std::make_shared<const ThemesCollection>(std::move(*collection));
    // Only a successful load is kept, so a failed one is tried and logged again on the next call.
    // Keeping the collection also keeps its preset pointers the same, which lets ThemePanel::Hide
    // look for a theme by pointer.
    loaded.emplace(resource, shared);
    return shared;
}

std::shared_ptr<const ThemePreset> ThemesCollection::Find(std::string_view name) const {
    for (const auto& theme : themes)
        if (theme->name == name) return theme;
    return nullptr;
}

std::shared_ptr<const ThemePreset> ThemesCollection::Choose(const std::optional<std::string>& storedName) const {
    if (storedName) {
        if (auto stored = Find(*storedName)) return stored;
    }
    // Parse refuses an empty list, so the null result is for a collection filled in some other
    // way.
    return themes.empty() ? nullptr : themes.front();
}

}  // namespace quillet
