/*
 * Writes a number as a centred row of square images, sized so that the row fits the object's
 * rectangle in both directions. Show turns the number into characters, takes one pooled image for
 * each from GlyphAt and switches off those left from a longer number.
 */
#include "core/bricks/digit_row.h"

#include "core/themes/theme_data.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <charconv>

namespace quillet {

Image* DigitRow::GlyphAt(int index) {
    while (static_cast<int>(glyphs.size()) <= index) {
        GameObject* object = CreateObject("Digit" + std::to_string(glyphs.size()), &gameObject());
        object->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* image = object->AddComponent<Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        glyphs.emplace_back(image);
    }
    return glyphs[static_cast<std::size_t>(index)].Get();
}

const Image* DigitRow::Glyph(int index) const {
    // Tested against `shown`, not the pool's size, so images kept from a longer number are not
    // handed out.
    if (index < 0 || index >= shown) return nullptr;
    return glyphs[static_cast<std::size_t>(index)].Get();
}

void DigitRow::Show(int number, const SpritesCollection& digits, Color color) {
    gameObject().SetActive(true);
    // Negative numbers are written as 0. to_chars adds no terminator, so the length comes from the
    // end pointer; 16 characters hold the ten digits of the largest int.
    const auto end = std::to_chars(text, text + sizeof text, std::max(number, 0)).ptr;
    shown = static_cast<int>(end - text);
    const Vector2 area = transform().size();
    // The widest row that fits: k glyphs of side s take s + (k − 1) · Pitch · s.
    const float side = std::min(area.y, area.x / (1.0f + Pitch * static_cast<float>(shown - 1)));
    // Centre of the first glyph. For 3 digits in 100 by 50, side is min(50, 100 / 2.24) = 44.6,
    // and the centres lie at -27.7, 0 and 27.7.
    const float left = -Pitch * side * static_cast<float>(shown - 1) / 2;
    for (int i = 0; i < shown; ++i) {
        Image* glyph = GlyphAt(i);
        if (!glyph) continue;
        glyph->sprite = digits.At(text[i] - '0');
        glyph->color = color;
        RectTransform& rect = glyph->transform();
        rect.sizeDelta = {side, side};
        rect.anchoredPosition = {left + Pitch * side * static_cast<float>(i), 0};
        glyph->gameObject().SetActive(true);
    }
    for (std::size_t i = static_cast<std::size_t>(shown); i < glyphs.size(); ++i)
        if (Image* glyph = glyphs[i].Get()) glyph->gameObject().SetActive(false);
}

void DigitRow::Hide() {
    shown = 0;
    gameObject().SetActive(false);
}

}  // namespace quillet
