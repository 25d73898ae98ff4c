#pragma once
// Lays its active children out in a row, left to right, inside its rectangle less the padding.
// With childControlWidth the row's width is shared equally among the children; otherwise each keeps
// its own width. With childControlHeight every child takes the inner height; otherwise it keeps its
// height. childAlignment places the row (and each child vertically) in the inner rectangle.
//
// The renderer applies every enabled group before it draws (parents before children);
// SetLayoutHorizontal applies one at once, for code that reads the positions in the same frame.
#include "platform/engine/component.h"
#include "platform/ui/text_anchor.h"

namespace quillet {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class HorizontalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void SetLayoutHorizontal();
    static void ApplyAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quillet
