/*
 * Registers builders for three scenes, each of which puts one white title over the shared backdrop
 * when it is run.
 */
#include "shell/flow/placeholder_scenes.h"

#include "platform/engine/scene_manager.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "shell/flow/scene_backdrop.h"
#include "profile/data.h"

#include <string>

namespace quillet {
namespace {

SceneManager::Builder TitledScene(std::string title) {
    // The title is moved into the closure, so the builder owns its text and can run after the
    // registration call has returned.
    return [title = std::move(title)] {
        GameObject* canvas = MakeSceneBackdrop("Canvas");
        ui::MakeText(canvas, "Title", title, 120, Color::White());
    };
}

}  // namespace

void RegisterPlaceholderScenes() {
    SceneManager::Register(std::string(Data::scene_home), TitledScene("Home"));
    SceneManager::Register(std::string(Data::scene_play), TitledScene("Play"));
    SceneManager::Register(std::string(Data::scene_result), TitledScene("Result"));
}

}  // namespace quillet
