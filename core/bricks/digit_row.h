#pragma once
// A number written with digit pictures, one glyph image per digit, side by side and centred in the
// object's rectangle: how a theme whose pictures are the ten digits shows any number (25, 100,
// 12,345), where one picture per number would run out. The glyph images are made the first time a
// number needs them and kept for later numbers.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

#include <string>
#include <vector>

namespace quillet {

class Image;
struct SpritesCollection;

class DigitRow final : public Component {
public:
    // Shares of a glyph's side: the step from one digit to the next (the glyphs are drawn narrower
    // than their square pictures).
    static constexpr float Pitch = 0.62f;

    // `number` (0 or more) in the pictures `digits` (entry d is the digit d), tinted `color`.
    void Show(int number, const SpritesCollection& digits, Color color);
    void Hide();

    // The glyphs in use, left to right (for tests and the look checks).
    int ShownCount() const { return shown; }
    const Image* Glyph(int index) const;

private:
    Image* GlyphAt(int index);

    std::vector<Ref<Image>> glyphs;
    int shown = 0;
    char text[16] = {};
};

}  // namespace quillet
