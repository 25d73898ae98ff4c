/*
 * Assembles the list in drawing order: the viewport with its content first, then the two covers,
 * then the frame's title and back button raised above them. The rows are not clipped; they are
 * merely painted over at both ends.
 */
#include "screens/common/scrolling_list.h"

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/common/drag_scroll.h"
#include "screens/common/panel_frame.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"

namespace quillet {

ScrollingList BuildScrollingList(const panel::Frame& frame, float rowWidth, float rowHeight, float top, float bottom) {
    using namespace style::anchor;
    GameObject* root = frame.root;
    GameObject* viewport = screen::Fill(root, "Viewport", {40, bottom}, {40, top});
    auto* catcher = viewport->AddComponent<Image>();
    // Invisible, but the image gives the viewport a surface to catch drags that start between
    // rows.
    catcher->color = Color{0, 0, 0, 0};
    GameObject* content = screen::Box(viewport, "Content", Top, {0, 0}, {rowWidth, 0});
    // With the pivot on the top edge, the strip grows downwards from its starting height of 0.
    content->transform().pivot = {0.5f, 1};
    auto* scroll = viewport->AddComponent<DragScroll>();
    scroll->content = content;
    scroll->rowHeight = rowHeight;

    const Color backdrop = style::Hex(style::Backdrop);
    // Centred half its height below the edge: a top of 320 gives a centre at -160, covering 0 to
    // 320.
    Image* cover = screen::Picture(root, "Cover", "", backdrop, Top, {0, -top / 2}, {1080, top}, true);
    cover->transform().SetAnchors({0, 1}, {1, 1});
    // With the anchors stretched sideways, a width of 0 means the parent's full width, replacing
    // the 1080 above.
    cover->transform().sizeDelta = {0, top};
    Image* foot = screen::Picture(root, "Foot", "", backdrop, {0.5f, 0}, {0, bottom / 2}, {1080, bottom});
    foot->transform().SetAnchors({0, 0}, {1, 0});
    foot->transform().sizeDelta = {0, bottom};
    frame.title->gameObject().SetAsLastSibling();
    frame.back->gameObject().SetAsLastSibling();
    return {content, scroll};
}

}  // namespace quillet
