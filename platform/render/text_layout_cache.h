#pragma once
// The layout of each Text component, kept until the text, its look or its box changes (then laid
// out again). Keyed by the component's handle; entries of texts no longer drawn are dropped.
#include "platform/render/text_layout.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace quillet {

class Text;

class TextLayoutCache {
public:
    explicit TextLayoutCache(FontMetrics& metrics) : metrics(metrics) {}

    const TextLayout& Get(std::uint64_t componentKey, const Text& text, float pixelScale, float boxWidth,
                          float boxHeight, unsigned long long frame);
    void Trim(unsigned long long frame, unsigned long long maxAge = 120);
    std::size_t layoutsMade() const { return made; }

private:
    struct Entry {
        std::string text;
        TextLayoutInput input;  // its text view points into `text` above
        TextLayout layout;
        unsigned long long lastUsed = 0;
        bool laidOut = false;
    };
    static TextLayoutInput InputFor(const Text& text, float pixelScale, float boxWidth, float boxHeight);
    static bool SameLook(const TextLayoutInput& a, const TextLayoutInput& b);

    FontMetrics& metrics;
    std::unordered_map<std::uint64_t, Entry> entries;
    std::size_t made = 0;
};

}  // namespace quillet
