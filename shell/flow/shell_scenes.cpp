/*
 * Builds the object trees of the splash and title scenes and registers the builders under their
 * scene names. A builder makes the canvas and pictures first, then adds a controller that stays
 * inactive until its references to them are set. The title picture is drawn in the current theme's
 * colours and kept in the process-wide art library, so it outlives the scene that first needed it.
 */
#include "shell/flow/shell_scenes.h"

#include "core/themes/theme_controller.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_root.h"
#include "shell/flow/ctr_splash.h"
#include "shell/flow/ctr_title.h"
#include "shell/flow/find_port.h"
#include "shell/flow/scene_backdrop.h"
#include "shell/loading_port.h"
#include "profile/data.h"

namespace quillet {
namespace {

void BuildSplash() {
    GameObject* canvas = MakeSceneBackdrop("Canvas");
    Image* logo = ui::MakeImage(canvas, "Logo", "logo");
    // Inactive while its fields are set, as a scene's saved fields are in place before creation.
    GameObject* controller = CreateObject("CtrSplash");
    controller->SetActive(false);
    controller->AddComponent<CtrSplash>()->logo = logo;
    controller->SetActive(true);
}

ArtColor ToArt(Color c) { return {c.r, c.g, c.b, c.a}; }

// The title picture in the colours the current game gives its bricks (each theme's made once).
std::string TitleArtName() {
    const ThemeRef& theme = ThemeController::Instance().CurrentTheme();
    // Without a theme the plain picture name is used and nothing is registered.
    if (!theme) return "title_art";
    const std::string name = "title_art/" + theme->name;
    auto& library = ArtLibrary::Instance();
    // The name is the whole key: a theme called "x" is looked up as "title_art/x", and once that
    // entry exists the theme's colours are not read again.
    if (!library.Has(name)) {
        TitleArtColors colors;
        for (const Color& c : theme->spriteColors.colors) colors.bodies.push_back(ToArt(c));
        for (const Color& c : theme->labelColors.colors) colors.labels.push_back(ToArt(c));
        library.Register(name, TitleArtRecipe(std::move(colors)));
    }
    return name;
}

void BuildTitle() {
    GameObject* canvas = MakeSceneBackdrop("Canvas");
    Image* logo = ui::MakeImage(canvas, "Logo", "logo");
    // Below the coin and gem counters of the overlay.
    logo->transform().sizeDelta = {760, 243};
    logo->transform().anchoredPosition = {0, 660};
    Image* title = ui::MakeImage(canvas, "Title", TitleArtName());
    title->transform().sizeDelta = {900, 720};
    title->transform().anchoredPosition = {0, 110};
    GameObject* spinner = Resources::Instantiate("LoadingAnim", canvas);
    if (spinner) spinner->transform().anchoredPosition = {0, -560};

    GameObject* controller = CreateObject("CtrTitle");
    controller->SetActive(false);
    auto* ctrTitle = controller->AddComponent<CtrTitle>();
    // Found through its interface, so this scene needs no knowledge of the spinner's type. Without
    // the spinner the scene still comes up, and loadingAnim keeps its initial value.
    if (spinner) ctrTitle->loadingAnim = FindPort<LoadingPort>(*spinner);
    controller->SetActive(true);
}

}  // namespace

void RegisterShellScenes() {
    SceneManager::Register(std::string(Data::scene_splash), BuildSplash);
    SceneManager::Register(std::string(Data::scene_title), BuildTitle);
}

}  // namespace quillet
