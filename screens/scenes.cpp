/*
 * Registers the home, play and result scenes by name, each with the function that builds it. Icon
 * art and theme picker templates are registered first, so they are in place before a scene can be
 * requested through these registrations.
 */
#include "screens/scenes.h"

#include "core/themes/theme_picker_templates.h"
#include "platform/art/art_library.h"
#include "screens/art/panel_art.h"
#include "platform/engine/scene_manager.h"
#include "screens/home/home_scene.h"
#include "screens/play/play_scene.h"
#include "screens/result/result_scene.h"
#include "profile/data.h"

#include <string>

namespace quillet {

void RegisterMainScreens() {
    // The profile widget shows the player's icon from the profile page's pictures.
    RegisterProfileIconArt(ArtLibrary::Instance());
    RegisterThemePickerTemplates();
    SceneManager::Register(std::string(Data::scene_home), BuildHomeScene);
    SceneManager::Register(std::string(Data::scene_play), BuildPlayScene);
    SceneManager::Register(std::string(Data::scene_result), BuildResultScene);
}

}  // namespace quillet
