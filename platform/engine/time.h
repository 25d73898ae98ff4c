#pragma once
// The clocks game code reads. Game code uses the scaled clock, never wall time, so pausing
// (timeScale 0) stops it everywhere; popups and fades use the unscaled one. The scaled clock runs at
// real time x timeScale x fastForward.
namespace quillet {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float time = 0;
    float unscaledTime = 0;
    double realtimeSinceStartup = 0;
    float timeScale = 1;
    // A game's fast-forward (a volley at x2, x3): multiplies the scaled clock on top of timeScale,
    // which the pause holds own. The fixed step stays the same; more of them run per frame.
    float fastForward = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    unsigned long long frameCount = 0;
    int targetFrameRate = 60;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double realtimeSinceStartup();
    static unsigned long long frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fastForward();
    // Values below 1 read as 1: fast-forward never slows the game.
    static void SetFastForward(float factor);
    static float fixedDeltaTime();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace quillet
