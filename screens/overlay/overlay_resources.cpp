/*
 * Assembles the session's overlay and the stand-alone spinner, and registers both along with the
 * currency pieces. Each builder keeps its root inactive until the component has its references,
 * because CommonUI's Awake already uses the spinner, toast and fade. MakeSpinner supplies the same
 * spinner to both.
 */
#include "screens/overlay/overlay_resources.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/overlay/currency_overlay.h"
#include "screens/overlay/common_ui.h"
#include "screens/overlay/loading_anim.h"

namespace quillet {
namespace {

// Above every scene's canvas.
constexpr int kOverlaySortingOrder = 100;
constexpr Vector2 kSpinnerSize{160, 160};

// The group fades and is switched on and off; the picture inside it turns.
struct SpinnerParts {
    CanvasGroup* group;
    GameObject* picture;
};

// The spinner: a switched-off group, transparent, with the turning picture in it.
SpinnerParts MakeSpinner(GameObject* parent) {
    GameObject* object = screen::Box(parent, "Loading", {0.5f, 0.5f}, {0, 0}, kSpinnerSize);
    auto* group = object->AddComponent<CanvasGroup>();
    group->alpha = 0;
    // The spinner takes no touches, even while it is visible.
    group->blocksRaycasts = false;
    Image* picture = screen::Picture(object, "Spinner", "spinner", Color::White(), {0.5f, 0.5f}, {0, 0}, kSpinnerSize);
    object->SetActive(false);
    return {group, &picture->gameObject()};
}

GameObject* BuildCommonUI(GameObject* parent) {
    // Without a parent the overlay gets a canvas of its own, sorted at 100; with one it becomes a
    // child stretched over that parent.
    GameObject* root = parent ? CreateObject("CommonUI", parent) : ui::CreateCanvas("CommonUI", kOverlaySortingOrder);
    if (parent) root->transform().StretchToParent();
    // Inactive while its parts are wired, as a stored layout is complete before it comes alive.
    root->SetActive(false);

    // Created before the toast and the spinner, so both are drawn over the fade and stay readable
    // on black.
    Image* fade = screen::Picture(root, "Fade", "", Color::Black(), {0.5f, 0.5f}, {0, 0}, {0, 0}, true);
    fade->transform().StretchToParent();
    fade->gameObject().SetActive(false);

    // The toast hangs from the top edge: hidden above it, shown below the coin and gem counters.
    GameObject* box = screen::Box(root, "Toast", {0.5f, 1.0f}, {0, CommonUI::kToastHidden}, {920, 150});
    // Positions now refer to the box's top edge: hidden it spans 200 to 50 above the screen, shown
    // 170 to 320 below the top, 23 under the counters.
    box->transform().pivot = {0.5f, 1.0f};
    Image* sheet = screen::Picture(box, "Sheet", "panel", style::Hex(style::Sheet), {0.5f, 0.5f}, {0, 0}, {920, 150});
    sheet->transform().StretchToParent();
    Text* text = screen::Label(box, "Text", "", style::BodySize, style::Hex(style::TextLight), {0.5f, 0.5f}, {0, 0},
                               {860, 120});

    const SpinnerParts spinner = MakeSpinner(root);

    auto* overlay = root->AddComponent<CommonUI>();
    overlay->fade = fade;
    overlay->toast = box;
    overlay->textToast = text;
    overlay->canvasGroupLoading = spinner.group;
    overlay->loading = spinner.picture;
    BuildCurrencyOverlay(root, *overlay);
    root->SetActive(true);
    return root;
}

GameObject* BuildLoadingAnim(GameObject* parent) {
    GameObject* root = screen::Box(parent, "LoadingAnim", {0.5f, 0.5f}, {0, 0}, kSpinnerSize);
    root->SetActive(false);
    const SpinnerParts spinner = MakeSpinner(root);
    // Placed on the root, not on the spinner's own object, which stays switched off after the root
    // comes alive.
    auto* anim = root->AddComponent<LoadingAnim>();
    anim->canvasGroupLoading = spinner.group;
    anim->loading = spinner.picture;
    root->SetActive(true);
    return root;
}

}  // namespace

void RegisterOverlayResources() {
    RegisterCurrencyPieces();
    Resources::Register("CommonUI", BuildCommonUI);
    Resources::Register("LoadingAnim", BuildLoadingAnim);
}

}  // namespace quillet
