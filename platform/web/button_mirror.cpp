#include "platform/web/button_mirror.h"

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pressable_controls.h"
#include "platform/ui/readable_text.h"
#include "platform/ui/selectable.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace quillet {
namespace {

// Controls come and go with popups and scenes, not every frame: a quarter of a second late is soon.
constexpr unsigned kFramesBetweenSyncs = 15;

unsigned framesToSync = 0;
std::string sent;                 // what the page shows now
std::vector<Ref<Selectable>> mirrored;  // the controls of the page's buttons, in their order

}  // namespace

void ButtonMirror::Sync(const World& world) {
    if (framesToSync-- > 0) return;
    framesToSync = kFramesBetweenSyncs;
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    const CanvasFit fit = Canvas::FitFor({width, height});
    nlohmann::json buttons = nlohmann::json::array();
    std::vector<Ref<Selectable>> controls;
    for (const PressableControl& found : PressableControlsInReadingOrder(world)) {
        // The page places each button over its control, in the canvas's pixels from the top left.
        const Rect& r = found.rect;
        buttons.push_back({{"label", ControlLabel(found.control->gameObject())},
                           {"left", (r.x - fit.canvas.x) * fit.scale},
                           {"top", (fit.canvas.y + fit.canvas.height - r.y - r.height) * fit.scale},
                           {"width", r.width * fit.scale},
                           {"height", r.height * fit.scale}});
        controls.emplace_back(found.control);
    }
    mirrored = std::move(controls);
    std::string now = buttons.dump();
    if (now == sent) return;
    sent = std::move(now);
    EM_ASM({ Module.quilletMirrorButtons(JSON.parse(UTF8ToString($0))); }, sent.c_str());
}

}  // namespace quillet

// The page's button `index` (in the order last sent) was pressed.
extern "C" EMSCRIPTEN_KEEPALIVE void quillet_press_button(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= quillet::mirrored.size()) return;
    if (quillet::Selectable* control = quillet::mirrored[static_cast<std::size_t>(index)].Get())
        quillet::PressControl(quillet::World::Current(), *control);
}
