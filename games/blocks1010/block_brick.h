#pragma once
// A block of the block-placing game: the shared brick without its number, with the mark of its
// colour in the middle (see block_marks.h), tinted softly in the colour its number would have had.
#include "core/bricks/numbered_brick.h"

namespace quillet {

class Image;

class BlockBrick : public NumberedBrick {
public:
    static constexpr float MarkAlpha = 0.34f;

    Ref<Image> mark;  // set in the template

    void UpdateColors(const ThemePreset& theme) override;
};

}  // namespace quillet
