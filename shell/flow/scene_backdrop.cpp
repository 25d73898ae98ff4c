/*
 * Builds a canvas filled by one image in the shell's background colour; the image is no raycast
 * target, so it does not catch touches meant for other elements.
 */
#include "shell/flow/scene_backdrop.h"

#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_root.h"

namespace quillet {

GameObject* MakeSceneBackdrop(std::string canvasName) {
    GameObject* canvas = ui::CreateCanvas(std::move(canvasName));
    Image* background = ui::MakeImage(canvas, "Background", "", Utility::HexToColor(kSceneBackgroundHex));
    background->transform().StretchToParent();
    background->raycastTarget = false;
    return canvas;
}

}  // namespace quillet
