#pragma once
// What the home screen's panels and popups ask of the home screen under them. Declared below both,
// so a panel reaches the home screen without including it; the home screen's controller implements it.
namespace quillet {

class CanvasGroup;

class HomePort {
public:
    // The home screen on screen, or null when the scene on screen is another.
    static HomePort* Current();

    // Swaps the home layer and a panel (given by its group; none: the home layer alone) over t seconds.
    virtual void SetHomeUI(bool value, CanvasGroup* targetGroup, float t) = 0;
    // The profile widget shows the stored profile again.
    virtual void RefreshMyInfo() = 0;
    // The profile page shows the stored profile again.
    virtual void RefreshMyPage() = 0;
    // One frame later: fills the profile widget and the profile page, and brings the home layer back.
    virtual void SetMyInfoMyPage() = 0;

protected:
    ~HomePort() = default;
};

}  // namespace quillet
