/*
 * Keeps one entry per component handle, holding both a finished layout and the state that picks
 * its scale. ScaleFor chooses the scale from how the shown one behaves over frames; Get lays out
 * again only when an input differs. Only Get stamps the frame of use that Trim goes by.
 */
#include "platform/render/text_layout_cache.h"

#include "platform/ui/text.h"
#include "platform/ui/text_scale.h"

#include <cmath>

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
    in.textScale = text.followsTextSize ? TextScale::Current() : 1.0f;
    in.boxWidth = boxWidth;
    in.boxHeight = boxHeight;
    return in;
}

// Leaves the text out, so Get compares that itself; floats must match exactly.
bool TextLayoutCache::SameLook(const TextLayoutInput& a, const TextLayoutInput& b) {
    return a.richText == b.richText && a.fontSize == b.fontSize && a.bold == b.bold && a.alignment == b.alignment &&
           a.wrap == b.wrap && a.truncate == b.truncate && a.bestFit == b.bestFit && a.bestFitMin == b.bestFitMin &&
           a.bestFitMax == b.bestFitMax && a.lineSpacing == b.lineSpacing && a.pixelScale == b.pixelScale && a.textScale == b.textScale &&
           a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight;
}

float TextLayoutCache::ScaleFor(std::uint64_t componentKey, float canvasScale, float shownScale,
                                unsigned long long frame) {
    Entry& entry = entries[componentKey];
    // The negated test also catches NaN. At a canvas scale of 2, anything from about 1.998 to
    // 2.002 counts as the canvas's own.
    if (!(shownScale > 0) || std::fabs(shownScale - canvasScale) <= canvasScale * 1e-3f) {
        // Shown at the canvas's own scale: laid out for it at once (also after a window resize).
        entry.scale = entry.shownScale = canvasScale;
        entry.shownSince = {frame, frame};
        return canvasScale;
    }
    if (entry.scale <= 0) entry.scale = canvasScale;
    // Measured from where the streak began, not from the last frame, so slow drift adds up: from
    // 1.0, steps of 0.0004 restart it at 1.0012.
    if (std::fabs(shownScale - entry.shownScale) > entry.shownScale * 1e-3f) {
        entry.shownScale = shownScale;
        entry.shownSince = {frame, frame};
    } else if (entry.shownSince.Extend(frame)) {
        entry.scale = entry.shownScale;
    }
    return entry.scale;
}

const TextLayout& TextLayoutCache::Get(std::uint64_t componentKey, const Text& text, float pixelScale, float boxWidth,
                                       float boxHeight, unsigned long long frame) {
    const TextLayoutInput wanted = InputFor(text, pixelScale, boxWidth, boxHeight);
    Entry& entry = entries[componentKey];
    entry.lastUsed = frame;
    if (entry.laidOut && entry.text == text.text && SameLook(entry.input, wanted)) return entry.layout;
    entry.text = text.text;
    entry.input = wanted;
    // The view from InputFor points into the component's string; turned to the entry's copy, it
    // stays valid when the component's text changes.
    entry.input.text = entry.text;
    LayOutText(entry.input, metrics, entry.layout);
    entry.laidOut = true;
    ++made;
    return entry.layout;
}

const TextLayout* TextLayoutCache::Find(std::uint64_t componentKey) const {
    const auto found = entries.find(componentKey);
    return found != entries.end() && found->second.laidOut ? &found->second.layout : nullptr;
}

void TextLayoutCache::Trim(unsigned long long frame, unsigned long long maxAge) {
    // With a maxAge of 120, an entry used at frame 100 survives frame 220 and goes at 221, and
    // references to its layout end with it.
    std::erase_if(entries, [&](const auto& item) { return frame - item.second.lastUsed > maxAge; });
}

}  // namespace quillet
