#pragma once
// A hold on SDL's video system. Starting it connects to the display and sets up the input method,
// the longest step of a start-up, so the app starts it before anything else that can wait beside it
// (see app/app.cpp); each window holds it too. The last holder to go stops it.
#include <string>

namespace quillet {

class VideoSystem {
public:
    VideoSystem() = default;
    ~VideoSystem() { Stop(); }
    VideoSystem(VideoSystem&& other) noexcept : started(other.started) { other.started = false; }
    VideoSystem& operator=(VideoSystem&& other) noexcept;
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;

    // False, with the reason and what to do in `error`, when there is no display to open a window on.
    bool Start(std::string& error);
    bool Started() const { return started; }

private:
    void Stop();

    bool started = false;
};

}  // namespace quillet
