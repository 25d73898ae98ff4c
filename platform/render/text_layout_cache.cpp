#include "platform/render/text_layout_cache.h"

#include "platform/ui/text.h"

namespace quillet {

TextLayoutInput TextLayoutCache::InputFor(const Text& text, float pixelScale, float boxWidth, float boxHeight) {
    TextLayoutInput in;
    in.text = text.text;
    in.richText = text.richText;
    in.fontSize = static_cast<float>(text.fontSize);
    in.bold = text.bold;
    in.alignment = text.alignment;
    in.wrap = text.horizontalOverflow == Text::HorizontalWrap::Wrap;
    in.truncate = text.verticalOverflow == Text::VerticalWrap::Truncate;
    in.bestFit = text.resizeTextForBestFit;
    in.bestFitMin = text.resizeTextMinSize;
    in.bestFitMax = text.resizeTextMaxSize;
    in.lineSpacing = text.lineSpacing;
    in.pixelScale = pixelScale;
    in.boxWidth = boxWidth;
    in.boxHeight = boxHeight;
    return in;
}

bool TextLayoutCache::SameLook(const TextLayoutInput& a, const TextLayoutInput& b) {
    return a.richText == b.richText && a.fontSize == b.fontSize && a.bold == b.bold && a.alignment == b.alignment &&
           a.wrap == b.wrap && a.truncate == b.truncate && a.bestFit == b.bestFit && a.bestFitMin == b.bestFitMin &&
           a.bestFitMax == b.bestFitMax && a.lineSpacing == b.lineSpacing && a.pixelScale == b.pixelScale &&
           a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight;
}

const TextLayout& TextLayoutCache::Get(std::uint64_t componentKey, const Text& text, float pixelScale, float boxWidth,
                                       float boxHeight, unsigned long long frame) {
    const TextLayoutInput wanted = InputFor(text, pixelScale, boxWidth, boxHeight);
    Entry& entry = entries[componentKey];
    entry.lastUsed = frame;
    if (entry.laidOut && entry.text == text.text && SameLook(entry.input, wanted)) return entry.layout;
    entry.text = text.text;
    entry.input = wanted;
    entry.input.text = entry.text;
    LayOutText(entry.input, metrics, entry.layout);
    entry.laidOut = true;
    ++made;
    return entry.layout;
}

void TextLayoutCache::Trim(unsigned long long frame, unsigned long long maxAge) {
    std::erase_if(entries, [&](const auto& item) { return frame - item.second.lastUsed > maxAge; });
}

}  // namespace quillet
