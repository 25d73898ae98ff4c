/*
 * Builds the shared skeleton of a home panel and hands back pointers to the parts its owner goes
 * on to fill or wire; the objects themselves hang in the tree under the given parent.
 */
#include "screens/common/panel_frame.h"

#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"

namespace quillet::panel {

Frame MakeFrame(GameObject* parent, std::string name, std::string title) {
    Frame frame;
    frame.root = screen::Fill(parent, std::move(name));
    // Switched off before the pieces are added, so a half-built panel is not shown.
    frame.root->SetActive(false);
    auto* ground = frame.root->AddComponent<Image>();
    ground->color = style::Hex(style::Backdrop);
    frame.group = frame.root->AddComponent<CanvasGroup>();
    // The box is 110 high around a centre 235 below the top edge, so it spans 180 to 290 and ends
    // above kContentTop (320).
    frame.title = screen::Label(frame.root, "Title", std::move(title), style::TitleSize, style::Hex(style::TextLight),
                                {0.5f, 1}, {0, kTitleY}, {800, 110});
    frame.title->bold = true;
    frame.back = screen::IconButton(frame.root, "BackButton", "icon_back", style::Blue, {0, 1}, {100, kBackButtonY}, 130);
    return frame;
}

GameObject* Card(GameObject* parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    Image* card = screen::Picture(parent, std::move(name), "panel", style::Hex(style::Sheet), anchor, position, size);
    return &card->gameObject();
}

}  // namespace quillet::panel
