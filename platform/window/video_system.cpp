#include "platform/window/video_system.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace quillet {
namespace {

constexpr const char* kNoDisplayAdvice =
    "Run with --headless (add --screenshot FILE to see the last frame), or under a virtual display: "
    "xvfb-run -a quillet";

bool IsDriverWithoutDisplay(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

VideoSystem& VideoSystem::operator=(VideoSystem&& other) noexcept {
    if (this != &other) {
        Stop();
        started = std::exchange(other.started, false);
    }
    return *this;
}

bool VideoSystem::Start(std::string& error) {
    if (started) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("The video system cannot start: {}. {}", SDL_GetError(), kNoDisplayAdvice);
        return false;
    }
    // Without a display SDL falls back to a driver that draws nowhere: the game would run unseen, never
    // stop and hold the data folder. Chosen on purpose through SDL_VIDEODRIVER, such a driver is fine.
    if (IsDriverWithoutDisplay(SDL_GetCurrentVideoDriver()) && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = fmt::format("No display to open a window on. {}", kNoDisplayAdvice);
        return false;
    }
    started = true;
    return true;
}

void VideoSystem::Stop() {
    if (std::exchange(started, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace quillet
