#pragma once
// A list that scrolls inside a panel frame: a viewport between a strip kept clear at the frame's top
// and one at its bottom, which catches the drags; a content strip for the rows inside it; and two
// covers of the backdrop's colour over those strips, under which the rows pass out of sight. The
// frame's title and back button are put back over the covers.
namespace quillet {

class DragScroll;
class GameObject;
namespace panel {
struct Frame;
}

struct ScrollingList {
    GameObject* content = nullptr;  // the rows go here, top down
    DragScroll* scroll = nullptr;
};

// `rowWidth`: the content strip's width; `top`, `bottom`: the strips kept clear, from the frame's edges.
ScrollingList BuildScrollingList(const panel::Frame& frame, float rowWidth, float rowHeight, float top, float bottom);

}  // namespace quillet
