#pragma once
// The layout of each Text component, kept until the text, its look or its box changes (then laid
// out again). Keyed by the component's handle; entries of texts no longer drawn are dropped.
//
// A text shown under a steady scale (the numbers on a scaled board) is laid out at the scale it is
// shown at, so its glyphs are drawn pixel for pixel; while the scale moves (a pop animation) the
// last steady scale is kept and the glyphs are stretched, rather than laid out again every frame.
#include "platform/render/steady_streak.h"
#include "platform/render/text_layout.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace quillet {

class Text;

class TextLayoutCache {
public:
    explicit TextLayoutCache(FontMetrics& metrics) : metrics(metrics) {}

    // The pixel scale to lay the component's text out at, given the canvas's and the one it is shown
    // at this frame.
    float ScaleFor(std::uint64_t componentKey, float canvasScale, float shownScale, unsigned long long frame);
    const TextLayout& Get(std::uint64_t componentKey, const Text& text, float pixelScale, float boxWidth,
                          float boxHeight, unsigned long long frame);
    // The layout last made for the component; null when it was never drawn.
    const TextLayout* Find(std::uint64_t componentKey) const;
    void Trim(unsigned long long frame, unsigned long long maxAge = 120);
    std::size_t layoutsMade() const { return made; }

private:
    struct Entry {
        std::string text;
        TextLayoutInput input;  // its text view points into `text` above
        TextLayout layout;
        unsigned long long lastUsed = 0;
        bool laidOut = false;
        float scale = 0;           // the scale laid out at (0 until chosen)
        float shownScale = 0;      // the scale it was last shown at
        SteadyStreak shownSince;  // how long it has been shown at that one
    };
    static TextLayoutInput InputFor(const Text& text, float pixelScale, float boxWidth, float boxHeight);
    static bool SameLook(const TextLayoutInput& a, const TextLayoutInput& b);

    FontMetrics& metrics;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::size_t made = 0;
};

}  // namespace quillet
