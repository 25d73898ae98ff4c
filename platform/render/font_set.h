#pragma once
// The app's fonts: the regular and bold files (from the settings or found in the usual font
// folders) opened at each pixel size on first use.
#include "platform/render/renderer.h"
#include "platform/render/ttf_library.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet {

struct FontFiles {
    std::string regular;
    std::string bold;  // empty: the regular file emboldened
};

// Font sizes, line heights and widths, in pixels (the text layout reads fonts only through this).
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual int Width(std::string_view utf8, int pixelSize, bool bold) = 0;
    virtual int LineSkip(int pixelSize, bool bold) = 0;
    virtual int Ascent(int pixelSize, bool bold) = 0;
};

class FontSet final : public FontMetrics {
public:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    // The files to use: the settings' paths, else DejaVu Sans searched in `folders`; nullopt with a
    // message naming the setting and the package to install when none is found.
    static std::optional<FontFiles> Locate(const RenderSettings& settings,
                                           const std::vector<std::filesystem::path>& folders, std::string& error);
    // The usual font folders of Linux systems and of the user.
    static std::vector<std::filesystem::path> DefaultFolders();

    FontSet() = default;
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Loads and initialises SDL_ttf and checks that the regular font opens; false with the reason
    // otherwise.
    bool Open(const RenderSettings& settings, std::string& error);
    // The font at a pixel size (clamped to the supported range); null when the file cannot be read
    // or the set is not open.
    TTF_Font* Get(int pixelSize, bool bold);
    // `utf8` drawn in white on clear pixels (to be tinted), or null when it cannot be.
    SDL_Surface* RenderWhite(const char* utf8, int pixelSize, bool bold);

    int Width(std::string_view utf8, int pixelSize, bool bold) override;
    int LineSkip(int pixelSize, bool bold) override;
    int Ascent(int pixelSize, bool bold) override;

private:
    FontFiles files;
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::string scratch;  // NUL-terminated copy for SDL_ttf, reused
    const TtfLibrary* ttf = nullptr;  // set once SDL_ttf is started
};

}  // namespace quillet
