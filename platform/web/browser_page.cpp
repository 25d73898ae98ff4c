/*
 * Keeps the web page and the canvas in step. Before a frame it passes the safe area to the canvas
 * and the edited field and buttons to the page; after a frame it reports the first one presented.
 * In the other direction, the exported functions turn the page's typing into SDL events and save
 * the preferences when the page is hidden. The file-level variables remember what was already
 * done, so that hiding the input, reading the insets and reporting the first frame are not
 * repeated each frame.
 */
#include "platform/web/browser_page.h"

#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/text_pieces.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/web/button_mirror.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quillet {
namespace {

bool textInputShown = false;
bool firstFramePresented = false;
int insetsForWidth = 0, insetsForHeight = 0;

Vector2Int CanvasPixels() {
    int width = 0, height = 0;
    emscripten_get_canvas_element_size("#canvas", &width, &height);
    return {width, height};
}

void HideTextInput() {
    // SyncTextInput comes here on every frame without an edited field; the exchange lets only the
    // first call after a showing reach the page.
    if (!std::exchange(textInputShown, false)) return;
    EM_ASM(Module.quilletHideTextInput());
}

// The page's input sits over the field, in CSS pixels of the page.
void ShowTextInput(const InputField& field) {
    const Vector2Int pixels = CanvasPixels();
    const CanvasFit fit = Canvas::FitFor(pixels);
    const auto corners = field.gameObject().transform().GetWorldCorners();
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    textInputShown = true;
    // The arguments are canvas pixels from the top left, hence the top edge is subtracted because
    // canvas y runs up. `k` turns them into CSS pixels: a canvas 2000 pixels wide shown 1000 wide
    // gives 0.5, so a left of 300 becomes 150.
    EM_ASM(
        {
            const canvas = Module.canvas;
            const k = canvas.getBoundingClientRect().width / Math.max(1, canvas.width);
            Module.quilletShowTextInput($0 * k, $1 * k, $2 * k, $3 * k, UTF8ToString($4));
        },
        (left - fit.canvas.x) * fit.scale, (fit.canvas.y + fit.canvas.height - top) * fit.scale,
        (right - left) * fit.scale, (top - bottom) * fit.scale, field.text().c_str());
}

// Runs each frame, so the page's input follows a field that moves or whose text changes.
void SyncTextInput() {
    EventSystem* events = EventSystem::current();
    GameObject* selected = Input::textInputActive() && events ? events->currentSelectedGameObject() : nullptr;
    const InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (field)
        ShowTextInput(*field);
    else
        HideTextInput();
}

// The insets come in CSS pixels; the canvas keeps them in reference units.
void SyncSafeArea() {
    const Vector2Int pixels = CanvasPixels();
    // The insets are read again only when the canvas size changes; the stored size starts at 0 x
    // 0, so the first real size gets through.
    if (pixels.x == insetsForWidth && pixels.y == insetsForHeight) return;
    insetsForWidth = pixels.x;
    insetsForHeight = pixels.y;
    const CanvasFit fit = Canvas::FitFor(pixels);
    const double cssToPixels = EM_ASM_DOUBLE({
        const canvas = Module.canvas;
        return canvas.width / Math.max(1, canvas.getBoundingClientRect().width);
    });
    const auto inset = [&](int side) {
        const double css = EM_ASM_DOUBLE({ return Module.quilletSafeArea()[$0]; }, side);
        // With 2 canvas pixels per CSS pixel and a fit scale of 0.8, an inset of 44 becomes 44 * 2
        // / 0.8 = 110 reference units.
        return static_cast<float>(css * cssToPixels / fit.scale);
    };
    // The side numbers are indexes into the page's array, so both must keep the order left, top,
    // right, bottom.
    Canvas::safeAreaLeft = inset(0);
    Canvas::safeAreaTop = inset(1);
    Canvas::safeAreaRight = inset(2);
    Canvas::safeAreaBottom = inset(3);
}

// Queues a press and its release, so the key does not stay down. SDL copies the event into its
// queue, which lets one struct serve for both.
void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
}

}  // namespace

void BrowserPage::PersistDataFolder() { EM_ASM(Module.quilletPersist()); }

void BrowserPage::BeforeFrame(World& world) {
    SyncSafeArea();
    SyncTextInput();
    ButtonMirror::Sync(world);
}

void BrowserPage::AfterFrame(bool presented) {
    // `presented` is tested first, so a frame that drew nothing does not use up the one report.
    if (presented && !std::exchange(firstFramePresented, true)) EM_ASM(Module.quilletFirstFrame());
}

}  // namespace quillet

// Called by the page.
extern "C" {

// Typed text, as the system's text input would bring it (in pieces SDL's text event can carry, never
// splitting a character).
EMSCRIPTEN_KEEPALIVE void quillet_text_typed(const char* text) {
    SDL_Event event{};
    // One byte is held back for the terminating zero: of SDL2's 32 bytes, a piece fills at most
    // 31.
    for (std::string_view piece : quillet::SplitIntoTextPieces(text, sizeof event.text.text - 1)) {
        event = {};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, piece.data(), piece.size());
        SDL_PushEvent(&event);
    }
}

// 0: Backspace, 1: Enter, 2: Escape.
EMSCRIPTEN_KEEPALIVE void quillet_text_key(int key) {
    // Any number other than 0 and 1 is sent as Escape.
    quillet::PushKey(key == 0 ? SDLK_BACKSPACE : key == 1 ? SDLK_RETURN : SDLK_ESCAPE);
}

// The page is being hidden or closed: what is pending reaches the data folder now.
EMSCRIPTEN_KEEPALIVE void quillet_page_hidden() { quillet::PlayerPrefs::Save(); }

}
