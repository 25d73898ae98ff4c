// How the path-lines (square and hexagonal), get-11 and block-placing games look, drawn by the
// software renderer: mid-play and once the game is over, the field holds bricks in several theme
// colours over the themed board. The pictures are kept in the build folder for a look by eye.
#include "core/themes/theme_controller.h"
#include "games/blocks1010/blocks_bot.h"
#include "games/blocks1010/blocks_scene.h"
#include "games/blocks1010/game_controller_1010.h"
#include "games/get11/game_controller_get11.h"
#include "games/get11/get11_bot.h"
#include "games/get11/get11_scene.h"
#include "games/lines/game_controller.h"
#include "games/lines/lines_bot.h"
#include "games/lines/lines_scene.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/render/sdl_renderer.h"
#include "tests/games/support/puzzle_fixture.h"

#include <SDL_image.h>

#include <filesystem>
#include <set>
#include <string>

namespace quillet::puzzle_test {
namespace {

// Size of the offscreen picture and the base of the sampled band. Snapshot reads rows from 320 up
// to, but not including, 640 and leaves out 20 pixels at the left and right.
constexpr int Width = 540, Height = 960;

// One game under test. The test calls build on the canvas first, then addBot, and polls over until
// it holds.
struct LookCase {
    const char* name;
    std::function<void(GameObject*)> build;
    std::function<void()> addBot;
    std::function<bool()> over;
};

class PuzzleLooks : public PuzzleFixture, public ::testing::WithParamInterface<LookCase> {
protected:
    PuzzleLooks() {
        RegisterBuiltinArt(ArtLibrary::Instance());
        std::string error;
        // The test body asserts that the renderer is not null before anything is drawn, so a
        // failed creation stops the case there.
        renderer = SdlRenderer::CreateOffscreen({Width, Height}, {}, error);
    }

    // Draws the world, keeps the picture as `<case>_<moment>.png` and counts the distinct colours
    // (in steps of 1/8) of the field's middle band.
    std::size_t Snapshot(const std::string& moment) {
        renderer->Render(*world);
        const std::string file = std::string(QUILLET_BINARY_DIR) + "/looks/" + GetParam().name + "_" + moment + ".png";
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // A picture that can't be saved or read back counts as 0 colours, which fails the caller's
        // minimum of 8.
        if (!renderer->SaveScreenshot(file)) return 0;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return 0;
        // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, so p[0] to
        // p[2] below hold the colour channels whatever layout the loaded picture had.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        std::set<int> colours;
        for (int y = Height / 3; y < Height * 2 / 3; y += 3)
            for (int x = 20; x < Width - 20; x += 3) {
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                // Keeps the top three bits of each channel and packs them into one 9-bit key, so
                // near shades fall together: (255, 128, 40) becomes 7, 4, 1 and the key 448 + 32 +
                // 1 = 481.
                colours.insert((p[0] >> 5) << 6 | (p[1] >> 5) << 3 | (p[2] >> 5));
            }
        SDL_FreeSurface(rgba);
        return colours.size();
    }

    std::unique_ptr<SdlRenderer> renderer;
};

TEST_P(PuzzleLooks, BricksInSeveralColoursMidPlayAndAtTheEnd) {
    ASSERT_NE(renderer, nullptr);
    GetParam().build(canvas);
    GetParam().addBot();
    // The condition never holds, so the bot plays until the limit of 400 is used up; the result
    // carries no information and is ignored.
    RunBotsUntil([] { return false; }, 400);
    EXPECT_GE(Snapshot("play"), 8u);
    // Stops the test if the game isn't over within the limit, so no running game is pictured as
    // "over".
    ASSERT_TRUE(RunBotsUntil(GetParam().over, 20000));
    Frames(60);
    EXPECT_GE(Snapshot("over"), 8u);
}

// Finds the controller anew on each poll and answers false while there is none.
template <class Game>
bool Over() {
    auto* game = FindObjectOfType<Game>();
    return game && game->IsGameOver();
}

// Each case's name becomes both the test name and the start of its picture files, so it must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Games, PuzzleLooks,
    ::testing::Values(LookCase{"lines", [](GameObject* c) { BuildLinesGame(c); },
                               [] { CreateObject("Bot")->AddComponent<LinesBot>()->tiring = 0.1f; }, Over<GameController>},
                      LookCase{"lines_hexagonal",
                               [](GameObject* c) {
                                   LinesSceneDef def;
                                   def.hexagonal = true;
                                   def.bricksCount = {7, 9};
                                   BuildLinesGame(c, def);
                               },
                               [] { CreateObject("Bot")->AddComponent<LinesBot>()->tiring = 0.1f; }, Over<GameController>},
                      LookCase{"get11", [](GameObject* c) { BuildGet11Game(c); },
                               [] { CreateObject("Bot")->AddComponent<Get11Bot>()->tiring = 0.1f; },
                               Over<GameController_Get11>},
                      LookCase{"blocks1010", [](GameObject* c) { BuildBlocksGame(c); },
                               [] { CreateObject("Bot")->AddComponent<BlocksBot>()->tiring = 0.1f; },
                               Over<GameController1010>}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::puzzle_test
