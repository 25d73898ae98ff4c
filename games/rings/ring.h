#pragma once
// One ring picture of a rings cell: takes a colour (and plays "SetColor"), is cleared to fully
// transparent, or fades out (plays "Fade") when its colour is cleared from the field.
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

    void SetColor(Color color);
    void Clear();
    void Fade();
};

}  // namespace quillet
