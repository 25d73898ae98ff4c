/*
 * Works out the game's folders on demand. DataDir and ConfigDir look first at an override kept in
 * a function-local static, then at an XDG variable, then below the home folder, while CacheDir has
 * no override. AssetsDir and LocaleDir share a probe of the tree the program runs from, made once
 * and remembered by each. Only EnsureDataDir creates anything on disk.
 */
#include "platform/system/paths.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <system_error>

#ifndef QUILLET_ASSETS_DIR
// A relative fallback, so it resolves against the folder the process was started in.
#define QUILLET_ASSETS_DIR "assets"
#endif
#ifndef QUILLET_LOCALE_DIR
#define QUILLET_LOCALE_DIR "locale"
#endif

namespace quillet {
namespace {

constexpr const char* kAppFolder = "quillet";

// The static is built on first use, so an override can be set even during static initialisation.
// No lock guards it: set it before other threads ask for folders.
std::filesystem::path& DataDirOverride() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path& ConfigDirOverride() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path HomeDir() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the null test matters because a path cannot be built from
    // a null pointer.
    return home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
}

// The XDG base-directory rule: a variable that is unset, empty or relative is ignored.
std::filesystem::path XdgDir(const char* variable, const std::filesystem::path& fallbackBelowHome) {
    const char* value = std::getenv(variable);
    if (value && *value) {
        std::filesystem::path dir(value);
        // XDG_DATA_HOME=/srv/data gives /srv/data/quillet, while "data" falls through to the home
        // folder.
        if (dir.is_absolute()) return dir / kAppFolder;
    }
    return HomeDir() / fallbackBelowHome / kAppFolder;
}

// An installed game keeps its assets in <prefix>/share/quillet beside <prefix>/bin/quillet, wherever
// the prefix is; empty when the program does not run from such a tree (a build folder).
std::filesystem::path InstalledAssetsDir() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    // /opt/q/bin/quillet loses two levels to become /opt/q, giving /opt/q/share/quillet.
    auto dir = program.parent_path().parent_path() / "share" / kAppFolder;
    // The folder alone is not enough: settings.toml must be in it.
    return std::filesystem::is_regular_file(dir / "settings.toml", error) ? dir : std::filesystem::path();
}

}  // namespace

void Paths::SetDataDir(const std::filesystem::path& dir) { DataDirOverride() = dir; }

std::filesystem::path Paths::DataDir() {
    if (!DataDirOverride().empty()) return DataDirOverride();
    return XdgDir("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

bool Paths::EnsureDataDir() {
    std::error_code error;
    const auto dir = DataDir();
    std::filesystem::create_directories(dir, error);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    if (error) {
        spdlog::error("Cannot create the data folder {}: {}. Pass a writable folder with --data-dir DIR.",
                      dir.string(), error.message());
        return false;
    }
    return true;
}

void Paths::SetConfigDir(const std::filesystem::path& dir) { ConfigDirOverride() = dir; }

std::filesystem::path Paths::ConfigDir() {
    if (!ConfigDirOverride().empty()) return ConfigDirOverride();
    return XdgDir("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path Paths::CacheDir() { return XdgDir("XDG_CACHE_HOME", ".cache"); }

std::filesystem::path Paths::AssetsDir() {
    const char* value = std::getenv("QUILLET_ASSETS");
    // Used exactly as given: nothing is appended and its existence is not checked.
    if (value && *value) return value;
    static const std::filesystem::path installed = InstalledAssetsDir();
    return installed.empty() ? std::filesystem::path(QUILLET_ASSETS_DIR) : installed;
}

std::filesystem::path Paths::LocaleDir() {
    static const std::filesystem::path installed = InstalledAssetsDir();
    return installed.empty() ? std::filesystem::path(QUILLET_LOCALE_DIR) : installed / "locale";
}

}  // namespace quillet
