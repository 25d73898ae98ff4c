/*
 * Builds a scene of 1000 objects with steady animation, then steps it at a fixed rate. Twenty
 * columns of ten numbered bricks carry endless tweens and timed sequences, while a hidden popup
 * supplies the remaining objects. The counters are kept by hand beside the creation calls, so a
 * change to the objects built must change them too.
 */
#include "bench/engine/bench_scene.h"

#include "platform/art/art_library.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tweens.h"

#include <cairo.h>

#include <string>

namespace quillet::bench {
namespace {

// Wakes every 0.2 s of game time for ever, as the games' timed sequences do.
struct Ticker : Component {
    int ticks = 0;
    void Start() override { StartSequence(Run()); }
    Sequence Run() {
        while (true) {
            co_await Wait(0.2f);
            ++ticks;
        }
    }
};

void RegisterBenchArt() {
    auto& art = ArtLibrary::Instance();
    // The art library is shared by the whole process, so a second scene finds the brick already
    // registered.
    if (art.Has("bench_brick")) return;
    art.Register("bench_brick", {120, 120, [](cairo_t* cr, double w, double h) {
                                     const double r = w * 0.18;
                                     // The four arcs are centred r in from each corner, and cairo
                                     // joins them with straight edges; at 120 x 120, r is 21.6.
                                     cairo_new_sub_path(cr);
                                     cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
                                     cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
                                     cairo_arc(cr, r, h - r, r, M_PI / 2, M_PI);
                                     cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
                                     cairo_close_path(cr);
                                     cairo_set_source_rgb(cr, 0.95, 0.55, 0.2);
                                     cairo_fill(cr);
                                 }});
}

}  // namespace

BenchScene::BenchScene() {
    RegisterBenchArt();
    Canvas::Fit(world, {540, 960});
    GameObject* root = ui::CreateCanvas("Canvas");
    objectCount = 1;

    for (int column = 0; column < 20; ++column) {
        GameObject* col = CreateObject("Column" + std::to_string(column), root);
        ++objectCount;
        col->transform().SetAnchor({0, 0});
        col->transform().pivot = {0, 0};
        // Two bands of ten columns: column 13 stands at x = 324, y = 960, above column 3.
        col->transform().anchoredPosition = {static_cast<float>(column % 10) * 108.0f, column < 10 ? 0.0f : 960.0f};
        col->transform().sizeDelta = {108, 960};
        for (int row = 0; row < 10; ++row) {
            GameObject* slot = CreateObject("Slot", col);
            slot->transform().SetAnchor({0.5f, 0});
            // 48 is half the row step of 96, so the rows run from 48 to 912 within the column's
            // 960.
            slot->transform().anchoredPosition = {0, 48.0f + static_cast<float>(row) * 96.0f};
            Image* brick = ui::MakeImage(slot, "Brick", "bench_brick");
            // Labels stay within 1 to 20: row 3, column 4 gives 1 + 25 % 20 = 6.
            Text* number = ui::MakeText(&brick->gameObject(), "Number", std::to_string(1 + (row * 7 + column) % 20), 56);
            number->bold = true;
            objectCount += 3;
            // A checkerboard split: 100 bricks pulse in scale and the other 100 fade their number.
            if ((row + column) % 2 == 0) {
                UiTween::Scale(&brick->gameObject(), 1.1f, 0.6f).SetLoops(-1, LoopType::Yoyo);
            } else {
                UiTween::Fade(number, 0.3f, 0.8f).SetLoops(-1, LoopType::Yoyo);
            }
            ++tweenCount;
            // Five rows in each column get a ticker, 100 sequences in all.
            if (row % 2 == 0) {
                slot->AddComponent<Ticker>();
                ++sequenceCount;
            }
        }
    }

    GameObject* popup = CreateObject("Popup", root);
    popup->transform().StretchToParent({80, 300}, {80, 300});
    popup->AddComponent<Image>()->color = {0.1f, 0.1f, 0.2f, 0.95f};
    ++objectCount;
    // The count is 1 + 20 + 600 + 1 = 622 here, so 126 lines of three objects reach exactly 1000.
    while (objectCount + 3 <= 1000) {
        GameObject* line = CreateObject("Row", popup);
        ui::MakeImage(line, "Icon", "bench_brick");
        ui::MakeText(line, "Label", "Row", 40);
        objectCount += 3;
    }
    // Fills a remainder of one or two objects; with the present numbers there is none, but a
    // different grid size could leave some.
    while (objectCount < 1000) {
        CreateObject("Spacer", popup);
        ++objectCount;
    }
    // Hidden only after it is filled; its objects still belong to the 1000.
    popup->SetActive(false);
    Step();  // Start() of every component, first sequence steps
}

void BenchScene::Step(int frames) {
    // The fixed time step makes game time depend on the number of frames, not on how fast they
    // run.
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
}

}  // namespace quillet::bench
