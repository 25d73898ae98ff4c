// How the shell's scenes look, drawn by the software renderer: the splash logo fades in and out,
// and the title shows its turning spinner before the app moves on to the home scene.
#include "core/util/utility.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/sdl_renderer.h"
#include "screens/overlay/overlay_resources.h"
#include "shell/flow/placeholder_scenes.h"
#include "shell/flow/play_manager.h"
#include "shell/flow/scene_backdrop.h"
#include "shell/flow/shell_scenes.h"
#include "profile/data.h"
#include "tests/shell/shell_fixture.h"

#include <SDL_image.h>

#include <cmath>

namespace quillet {
namespace {

constexpr int kWidth = 540, kHeight = 960;  // half the reference canvas

class ShellLookTest : public testing::ShellFixture {
protected:
    ShellLookTest() {
        RegisterBuiltinArt(ArtLibrary::Instance());
        RegisterOverlayResources();
        RegisterShellScenes();
        RegisterPlaceholderScenes();
        std::string error;
        renderer = SdlRenderer::CreateOffscreen({kWidth, kHeight}, {}, error);
    }

    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            Step();
            renderer->Render(world);
        }
    }

    // Pixels of the box (output pixels, y down) that are far from the scenes' background colour.
    int ColourfulPixels(int x0, int y0, int w, int h) {
        const std::string file = (dir / "frame.png").string();
        if (!renderer->SaveScreenshot(file)) return -1;
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return -1;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const Color background = Utility::HexToColor(kSceneBackgroundHex);
        int count = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
                const float distance = std::abs(p[0] / 255.0f - background.r) + std::abs(p[1] / 255.0f - background.g) +
                                       std::abs(p[2] / 255.0f - background.b);
                count += distance > 0.25f;
            }
        SDL_FreeSurface(rgba);
        return count;
    }

    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(ShellLookTest, TheSplashLogoFadesInAndOutAndTheTitleShowsItsSpinner) {
    ASSERT_NE(renderer, nullptr);
    world.scenes().LoadAsync(std::string(Data::scene_splash));
    Frames(kFrame);
    // The logo's box: 1000 x 320 reference units in the middle of the screen.
    const auto logoPixels = [this] { return ColourfulPixels(20, 400, 500, 160); };
    EXPECT_LT(logoPixels(), 50);  // starts transparent
    Frames(1.0f);
    EXPECT_GT(logoPixels(), 10000);
    Frames(1.4f);
    EXPECT_LT(logoPixels(), 50);

    ASSERT_TRUE(StepUntil([this] { return world.scenes().activeSceneName() == Data::scene_title; }));
    Frames(0.5f);
    // The spinner: 160 x 160 reference units, 560 below the middle.
    EXPECT_GT(ColourfulPixels(230, 720, 80, 80), 300);
    EXPECT_GT(ColourfulPixels(20, 180, 500, 400), 10000);  // the title picture

    ASSERT_TRUE(StepUntil([this] { return world.scenes().activeSceneName() == Data::scene_home; }, 60 * 4));
}

}  // namespace
}  // namespace quillet
