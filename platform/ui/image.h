#pragma once
// A picture from the art library, drawn over its rectangle and modulated by its colour. An empty
// sprite draws a plain rectangle of the colour. Part of the picture can be shown (fill amount) along
// a direction or as a clock-wise or counter-clock-wise sector.
#include "platform/ui/graphic.h"

#include <string>

namespace quillet {

class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // art name; empty: a plain rectangle
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the filled part starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keep the art's own aspect ratio inside the rectangle (centred) instead of stretching it.
    bool preserveAspect = false;

    // Sizes the rectangle to the art's natural size (nothing for an unknown or empty sprite).
    void SetNativeSize();
};

}  // namespace quillet
