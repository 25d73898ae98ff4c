/*
 * Finds the font files, starts SDL_ttf and hands out fonts by pixel size and weight. Open must
 * succeed before text can be measured or drawn: it settles the two file paths through Locate,
 * starts the library and opens one size as a test. Everything else goes through Get, which opens a
 * font on first request and keeps it until the destructor closes it. The measuring methods fall
 * back to plain numbers when Get has no font, so layout can go on without one.
 */
#include "platform/render/font_set.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Why `p` is not a font file, in words.
std::string WhatIsAt(const fs::path& p) {
    std::error_code ec;
    const auto status = fs::status(p, ec);
    // Tested before ec, because a missing path sets ec as well and deserves the plainer message.
    if (status.type() == fs::file_type::not_found) return "does not exist";
    if (ec) return fmt::format("cannot be looked at ({})", ec.message());
    if (status.type() == fs::file_type::directory) return "is a folder, not a font file";
    return "is not a font file but a device or other special file";
}

// The first folder holding the file wins, so the order of `folders` is the order of preference; an
// empty string means none has it.
std::string Search(const std::vector<fs::path>& folders, const char* fileName) {
    for (const auto& folder : folders)
        if (IsFile(folder / fileName)) return (folder / fileName).string();
    return {};
}

}  // namespace

std::vector<fs::path> FontSet::DefaultFolders() {
    std::vector<fs::path> folders = {
        "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/share/fonts/truetype",        "/usr/local/share/fonts",  "/usr/share/fonts",
    };
    // With an empty HOME the paths below would be relative to the working directory.
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

std::optional<FontFiles> FontSet::Locate(const RenderSettings& settings, const std::vector<fs::path>& folders,
                                         std::string& error) {
    FontFiles found;
    if (!settings.fontPath.empty()) {
        // A configured regular font that is missing is an error, not a reason to fall back to
        // DejaVu; a missing bold font below only falls through to the next choice.
        if (!IsFile(settings.fontPath)) {
            error = fmt::format("The font '{}' (setting [font] path) {}: fix the setting, or clear it to use "
                                "DejaVu Sans from the package fonts-dejavu-core",
                                settings.fontPath, WhatIsAt(settings.fontPath));
            return std::nullopt;
        }
        found.regular = settings.fontPath;
    } else {
        found.regular = Search(folders, "DejaVuSans.ttf");
        if (found.regular.empty()) {
            error = "No text font found: install the package fonts-dejavu-core, or set [font] path in settings.toml "
                    "to a TrueType font";
            return std::nullopt;
        }
    }
    if (!settings.boldFontPath.empty() && IsFile(settings.boldFontPath)) {
        found.bold = settings.boldFontPath;
    } else {
        // The folders are searched for a bold file only when the regular font was not configured.
        // Otherwise bold may stay empty, and Get emboldens the regular file.
        const fs::path beside = fs::path(found.regular).parent_path() / "DejaVuSans-Bold.ttf";
        if (IsFile(beside))
            found.bold = beside.string();
        else if (settings.fontPath.empty())
            found.bold = Search(folders, "DejaVuSans-Bold.ttf");
    }
    return found;
}

FontSet::~FontSet() {
    if (!ttf) return;
    // Fonts must be closed before SDL_ttf quits. Failed opens are stored as null and skipped.
    for (auto& [key, font] : fonts)
        if (font) ttf->CloseFont(font);
    ttf->Quit();
}

bool FontSet::Open(const RenderSettings& settings, std::string& error) {
    auto located = Locate(settings, DefaultFolders(), error);
    if (!located) return false;
    files = *located;
    if (!ttf) {
        const TtfLibrary* library = TtfLibrary::Load(error);
        if (!library) return false;
        if (library->Init() != 0) {
            error = fmt::format("SDL_ttf could not start: {}", TTF_GetError());
            return false;
        }
        // Set only after Init succeeds, since a non-null ttf tells Get that the library is ready
        // and the destructor that a Quit is owed.
        ttf = library;
    }
    // Opening one size now reports an unreadable file at startup instead of at the first text
    // drawn.
    if (!Get(16, false)) {
        error = fmt::format("The font '{}' cannot be read: {} (install the package fonts-dejavu-core, or set [font] path)",
                            files.regular, TTF_GetError());
        return false;
    }
    return true;
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
    if (!ttf) return nullptr;
    // Clamped before the key is made, so sizes 600 and 512 share one font.
    pixelSize = Mathf::Clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_pair(pixelSize, bold);
    // A null from a failed open is returned from here too, so the error is logged once per size
    // and weight, not on each request.
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const bool ownBoldFile = bold && !files.bold.empty();
    TTF_Font* font = ttf->OpenFont((ownBoldFile ? files.bold : files.regular).c_str(), pixelSize);
    if (!font) {
        spdlog::error("Font '{}' at {} px cannot be opened: {}", ownBoldFile ? files.bold : files.regular, pixelSize,
                      TTF_GetError());
    } else if (bold && !ownBoldFile) {
        // The style belongs to this font handle; the regular weight has its own under another key
        // and stays unstyled.
        ttf->SetFontStyle(font, TTF_STYLE_BOLD);
    }
    fonts[key] = font;
    return font;
}

int FontSet::Width(std::string_view utf8, int pixelSize, bool bold) {
    TTF_Font* font = Get(pixelSize, bold);
    if (!font || utf8.empty()) return 0;
    // A string_view need not end in NUL, which SDL_ttf requires.
    scratch.assign(utf8);
    int w = 0, h = 0;
    return ttf->SizeUTF8(font, scratch.c_str(), &w, &h) == 0 ? w : 0;
}

int FontSet::LineSkip(int pixelSize, bool bold) {
    TTF_Font* font = Get(pixelSize, bold);
    return font ? ttf->FontLineSkip(font) : pixelSize;
}

int FontSet::Ascent(int pixelSize, bool bold) {
    TTF_Font* font = Get(pixelSize, bold);
    return font ? ttf->FontAscent(font) : pixelSize;
}

// The caller owns the returned surface and must free it.
SDL_Surface* FontSet::RenderWhite(const char* utf8, int pixelSize, bool bold) {
    TTF_Font* font = Get(pixelSize, bold);
    return font ? ttf->RenderUTF8_Blended(font, utf8, SDL_Color{255, 255, 255, 255}) : nullptr;
}

}  // namespace quillet
