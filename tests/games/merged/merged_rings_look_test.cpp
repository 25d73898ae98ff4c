// How the merged and rings games look, drawn by the software renderer: mid-play, during an explosion
// or a line clearing, and at game over. Each frame is written to looks/ in the build folder and must
// show the game's colours where its field and piece are.
#include "core/themes/theme_art.h"
#include "games/common/cell_position.h"
#include "games/rings/game_controller_rings.h"
#include "games/rings/rings_scene.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/render/sdl_renderer.h"
#include "tests/games/merged/merged_fixture.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

namespace quillet {
namespace {

using V = Vector2Int;
constexpr int Width = 540, Height = 960;  // half the reference canvas

// Builds on the merged fixture for its stored games and canvas, and the rings test borrows the
// same renderer and pixel count. A picture shows the last rendered frame, so Draw has to run
// before Distinct.
class GameLooks : public merged_test::MergedFixture {
protected:
    GameLooks() {
        RegisterBuiltinArt(ArtLibrary::Instance());
        RegisterThemeArt(ArtLibrary::Instance());
        std::string error;
        // A failed creation leaves a null renderer. ASSERT macros can't be used in a constructor,
        // so each test checks the pointer first.
        renderer = SdlRenderer::CreateOffscreen({Width, Height}, {}, error);
        std::filesystem::create_directories(Folder());
    }
    static std::filesystem::path Folder() { return std::filesystem::path(QUILLET_BINARY_DIR) / "looks"; }

    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            renderer->Render(*world);
        }
    }
    // Writes the frame and counts the pixels of a canvas box (reference units) that stand out from
    // the colour of its first pixel.
    int Distinct(const char* name, Vector2 centre, Vector2 size) {
        const std::string file = (Folder() / name).string();
        // A failure gives -1, which is below every threshold and so fails the EXPECT_GT of the
        // caller.
        if (!renderer->SaveScreenshot(file)) return -1;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return -1;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // Canvas units are halved to pixels, and y is turned over because picture rows run
        // downwards. A 900 by 900 box centred on (540, 960) starts at pixel (45, 255) and is 450
        // pixels wide and high. The box has to lie inside the canvas, as the loop indexes pixels
        // straight from these numbers.
        const int x0 = static_cast<int>((centre.x - size.x / 2) / 2), y0 = static_cast<int>((1920 - centre.y - size.y / 2) / 2);
        const int w = static_cast<int>(size.x / 2), h = static_cast<int>(size.y / 2);
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
        const auto* first = static_cast<const Uint8*>(rgba->pixels) + y0 * rgba->pitch + x0 * 4;
        int count = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                // The comparison applies to the whole sum, so each pixel adds 0 or 1. A difference
                // of 20 in all three channels makes 60 and is not counted; 21 in each makes 63 and
                // is.
                count += std::abs(p[0] - first[0]) + std::abs(p[1] - first[1]) + std::abs(p[2] - first[2]) > 60;
            }
        SDL_FreeSurface(rgba);
        return count;
    }
    Vector2 FieldCentre() const { return CellCanvasPosition(*game, {2, 2}); }

    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(GameLooks, MergedMidPlayAnExplosionAndGameOver) {
    ASSERT_NE(renderer, nullptr);
    // The 6 dropped on (2, 0) completes a row of three with (0, 0) and (1, 0), right beneath the 7
    // on (2, 1), which has another 7 beside it. That one drop has to lead to the explosion awaited
    // below.
    StoreGame({{V{0, 0}, 6}, {V{1, 0}, 6}, {V{2, 1}, 7}, {V{3, 1}, 7}, {V{1, 1}, 4}, {V{4, 4}, 1},
               {V{0, 3}, 5}, {V{4, 2}, 3}},
              {6, 2}, 120);
    Build();
    Draw(3);
    EXPECT_GT(Distinct("merged_play.png", FieldCentre(), {900, 900}), 20000);
    EXPECT_GT(Distinct("merged_piece.png", PieceCentre(), {340, 160}), 2000);

    KeyDrop({2, 0});
    ASSERT_TRUE(RunUntil([] { return Find("DestroyVFX") != nullptr; }, 600));
    Draw(12);
    EXPECT_GT(Distinct("merged_explosion.png", CellCanvasPosition(*game, {2, 0}), {500, 300}), 8000);
    ASSERT_TRUE(Settle());

    merged_test::Cells full;
    // Fills all 25 cells with 1 to 5 so that no neighbours match: a step right changes the number
    // by 1 and a step up by 2, modulo 5. Cell (3, 4) gets 1 + 11 % 5 = 2. No cell is left for the
    // piece, so the game is over without a move.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) full[{x, y}] = 1 + (x + 2 * y) % 5;
    // The old controller goes, and a frame passes, before Build puts a second game on the same
    // canvas and points `game` at the new instance.
    world->Destroy(&game->gameObject());
    Frames(1);
    Forget();
    StoreGame(full, {3});
    Build();
    Draw(3);
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_GT(Distinct("merged_game_over.png", FieldCentre(), {900, 900}), 20000);
}

TEST_F(GameLooks, RingsMidPlayALineClearingAndGameOver) {
    ASSERT_NE(renderer, nullptr);
    constexpr int E = RingsRules::EmptySlot;
    GameStateRings state;
    std::vector<RingState> rings(9, RingState{{E, E, E}});
    rings[1 * 3 + 0].State = {E, 0, 2};
    rings[2 * 3 + 0].State = {1, E, 0};
    rings[1 * 3 + 1].State = {2, 1, E};
    rings[0 * 3 + 2].State = {E, E, 1};
    state.SetRings(rings);
    state.SetNextRings({0, E, E});
    state.SetColors(3);
    state.SetScore(42);
    Store(GameIds::Rings, state);
    BuildRingsGame(canvas);
    Frames(1);
    auto* rings3 = GameController_Rings::instance();
    ASSERT_NE(rings3, nullptr);
    Draw(3);
    EXPECT_GT(Distinct("rings_play.png", CellCanvasPosition(*rings3, {1, 1}), {900, 900}), 20000);

    Key("Return");
    Key("Left");
    Key("Down");
    Draw(6);
    // Only the picture is wanted here; the count is not checked.
    Distinct("rings_held.png", CellCanvasPosition(*rings3, {1, 1}), {900, 900});
    Key("Return");
    ASSERT_TRUE(rings3->IsClearing());
    ASSERT_TRUE(RunUntil([] { return Find("LineVFX") != nullptr; }, 60));
    Draw(8);
    EXPECT_GT(Distinct("rings_line_clear.png", CellCanvasPosition(*rings3, {1, 0}), {900, 200}), 5000);

    world->Destroy(&rings3->gameObject());
    Frames(1);
    Forget();
    // Every middle slot is taken, by colour 0 or 1 in turn, so a piece with only a middle ring
    // fits nowhere although other slots are free. The colours and score set earlier stay in
    // `state`.
    for (int i = 0; i < 9; ++i) rings[static_cast<std::size_t>(i)].State = {E, i % 2, i == 0 || i == 5 ? 2 : E};
    state.SetRings(rings);
    state.SetNextRings({E, 2, E});
    Store(GameIds::Rings, state);
    BuildRingsGame(canvas);
    Frames(1);
    rings3 = GameController_Rings::instance();
    Draw(3);
    EXPECT_TRUE(rings3->IsGameOver());
    EXPECT_GT(Distinct("rings_game_over.png", CellCanvasPosition(*rings3, {1, 1}), {900, 900}), 20000);
}

}  // namespace
}  // namespace quillet
