// Drawing only what changed gives the same pixels as drawing everything: the bot plays every game,
// and walks the scenes from the splash, while one software renderer draws each frame's changed
// rectangles into the pixels of the frame before and a second draws each frame whole after a clear;
// the two pictures must be equal, pixel for pixel, at every frame compared.
#include "app/app_scenes.h"
#include "app/command_line.h"
#include "app/flow_bot.h"
#include "core/state/game_ids.h"
#include "core/state/user_progress.h"
#include "platform/render/sdl_renderer.h"
#include "platform/window/input_router.h"
#include "tests/screens/common/screens_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace quillet::testing {
namespace {

constexpr Vector2Int kOutput{360, 640};

struct RedrawRun {
    std::string name;
    std::string scene;
    std::string game;  // empty: the game played last
    int frames;
};

class PartialRedrawTest : public ScreensFixture, public ::testing::WithParamInterface<RedrawRun> {
protected:
    PartialRedrawTest() {
        AppOptions options;
        options.headless = true;
        options.bot = true;
        options.game = GetParam().game;
        RegisterAppScenes(options);
        FlowBot::Launch();
        std::string error;
        partial = SdlRenderer::CreateOffscreen(kOutput, {}, error);
        whole = SdlRenderer::CreateOffscreen(kOutput, {}, error);
        EXPECT_TRUE(partial && whole) << error;
    }

    // One frame of the app's loop: the bot's input, the world, the drawing of what changed.
    void Frame() {
        input.clear();
        FlowBot::TakeEvents(input);
        for (InputEvent& e : input) {
            e.frame = world.time().frameCount + 1;
            InputRouter::Dispatch(e);
        }
        Step();
        // Both draw every frame, so their caches remake and tint the same pictures at the same frames.
        whole->Render(world);
        if (!partial->Render(world)) return;
        const auto rects = partial->lastDrawnRects();
        if (rects.size() != 1 || rects[0].w != kOutput.x || rects[0].h != kOutput.y) ++partialFrames;
    }

    // The whole frame drawn anew, cleared first, against what the partial renderer holds.
    bool SamePixels() {
        const SDL_Surface* reference = whole->Redraw([](std::size_t) { return true; }, whole->clearColor(), nullptr);
        const SDL_Surface* kept = partial->target();
        for (int y = 0; y < kOutput.y; ++y) {
            const auto* a = static_cast<const Uint8*>(reference->pixels) + y * reference->pitch;
            const auto* b = static_cast<const Uint8*>(kept->pixels) + y * kept->pitch;
            if (std::memcmp(a, b, static_cast<std::size_t>(kOutput.x) * 4) != 0) {
                for (int x = 0; x < kOutput.x; ++x)
                    if (std::memcmp(a + x * 4, b + x * 4, 4) != 0) {
                        ADD_FAILURE() << "first different pixel at (" << x << ", " << y << ") in frame "
                                      << world.time().frameCount << " of scene " << world.scenes().activeSceneName();
                        break;
                    }
                return false;
            }
        }
        return true;
    }

    std::unique_ptr<SdlRenderer> partial, whole;
    std::vector<InputEvent> input;
    int partialFrames = 0;
};

TEST_P(PartialRedrawTest, EveryComparedFrameEqualsTheWholeRedraw) {
    ASSERT_TRUE(partial && whole);
    ASSERT_TRUE(world.scenes().LoadAsync(GetParam().scene));
    for (int frame = 1; frame <= GetParam().frames; ++frame) {
        Frame();
        // Every third frame: the partial renderer's pixels carry every frame drawn in between.
        if (frame % 3 == 0) {
            ASSERT_TRUE(SamePixels()) << GetParam().name;
        }
    }
    EXPECT_GT(partialFrames, GetParam().frames / 10) << "the partial path was hardly taken";
}

std::vector<RedrawRun> Runs() {
    std::vector<RedrawRun> runs = {{"SplashTitleHomeAndPlay", "0_Splash", "", 900},
                                   {"HomeScreens", "2_Home", "", 600},
                                   {"Result", "4_Result", "", 600}};
    for (std::string_view game : GameIds::All) runs.push_back({std::string(game), "3_Play", std::string(game), 360});
    runs.push_back({"breaker", "3_Play", "breaker", 360});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Runs, PartialRedrawTest, ::testing::ValuesIn(Runs()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace quillet::testing
