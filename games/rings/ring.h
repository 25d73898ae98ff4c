#pragma once
// One ring picture of a rings cell: takes a colour (and plays "SetColor") with the band pattern
// of that colour, is cleared to fully transparent, or fades out (plays "Fade") when its colour is
// cleared from the field.
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace quillet {

class Animator;
class Image;

class Ring : public Component {
public:
    // Set in the template: the picture and animation controller of the ring's own object.
    Ref<Image> image;
    Ref<Animator> animator;
    int slot = 0;  // 0 big, 1 middle, 2 small: which pictures of the band patterns it shows

    // The band pattern of ring colour `color`, so colours that look alike still differ in shape.
    void SetPattern(int color);

    void SetColor(Color color);
    void Clear();
    void Fade();
};

}  // namespace quillet
