#include "shell/flow/shell_scenes.h"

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
#include "shell/profile/data.h"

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

void BuildTitle() {
    GameObject* canvas = MakeSceneBackdrop("Canvas");
    Image* title = ui::MakeImage(canvas, "Title", "title_art");
    title->transform().anchoredPosition = {0, 260};
    GameObject* spinner = Resources::Instantiate("LoadingAnim", canvas);
    if (spinner) spinner->transform().anchoredPosition = {0, -560};

    GameObject* controller = CreateObject("CtrTitle");
    controller->SetActive(false);
    auto* ctrTitle = controller->AddComponent<CtrTitle>();
    if (spinner) ctrTitle->loadingAnim = FindPort<LoadingPort>(*spinner);
    controller->SetActive(true);
}

}  // namespace

void RegisterShellScenes() {
    SceneManager::Register(std::string(Data::scene_splash), BuildSplash);
    SceneManager::Register(std::string(Data::scene_title), BuildTitle);
}

}  // namespace quillet
