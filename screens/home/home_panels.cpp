/*
 * Turns a resource name into a ready but inactive home panel. MakeHomePanel instantiates the
 * resource when it is registered and otherwise assembles a bare panel in code. The caller gets a
 * PanelBase pointer from both paths and can switch the panel on later in the same way.
 */
#include "screens/home/home_panels.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/common/panel_base.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"

#include <string>

namespace quillet {
namespace {

// A panel with nothing in it yet: its title and a back button.
class EmptyPanel final : public PanelBase {
public:
    Ref<Button> backButton;

protected:
    void Start() override {
        // The handler calls the inherited Close; without a button nothing is subscribed.
        if (Button* button = backButton.Get()) backClick = button->onClick.Subscribe(this, [this] { Close(); });
    }

private:
    Connection backClick;
};

PanelBase* BuildEmptyPanel(GameObject* parent, std::string_view resource, std::string_view title) {
    // The object is named after the part behind the slash: Panel/PanelShop gives PanelShop.
    // Without a slash, find returns npos, npos + 1 wraps to 0 and the whole name is kept.
    GameObject* root = screen::Fill(parent, std::string(resource.substr(resource.find('/') + 1)));
    root->SetActive(false);
    auto* background = root->AddComponent<Image>();
    background->color = style::Hex(style::Backdrop);
    auto* group = root->AddComponent<CanvasGroup>();
    auto* panel = root->AddComponent<EmptyPanel>();
    panel->canvasGroup = group;
    screen::Label(root, "Title", std::string(title), style::TitleSize, style::Hex(style::TextLight), {0.5f, 1},
                  {0, -style::TopBarHeight / 2 - 40}, {700, 110})
        ->bold = true;
    panel->backButton = screen::IconButton(root, "BackButton", "icon_back", style::Blue, {0, 1},
                                           {120, -style::TopBarHeight / 2 - 40}, 130);
    return panel;
}

}  // namespace

PanelBase* MakeHomePanel(GameObject* parent, std::string_view resource, std::string_view title) {
    const std::string name(resource);
    if (!Resources::Has(name)) return BuildEmptyPanel(parent, resource, title);
    GameObject* root = Resources::Instantiate(name, parent);
    if (!root) return nullptr;
    auto* panel = root->GetComponent<PanelBase>();
    if (!panel) panel = root->GetComponentInChildren<PanelBase>(true);
    // This also runs when no PanelBase was found: the object then stays under the parent,
    // inactive, and the caller gets null.
    root->SetActive(false);
    return panel;
}

}  // namespace quillet
