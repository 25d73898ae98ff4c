#pragma once
// Counted reasons for pausing the game clock. Each holder of a pause (the game selector while its game
// is locked or minimised, the pause popup, the theme picker, a scene load, an advert watched in play) holds its own reason through
// a PauseHold; the time scale is 0 while any hold is held and 1 once none is. A hosted game takes no
// input while any is held (HostedGame::AcceptsInput). Closing one popup therefore never starts the
// clock under another holder: a locked game stays frozen when the theme picker closes over it.
// A scene load is the one reason that stops input only: while it is held the clock runs, also under
// a pause popup the player left the scene from, so the leaving scene's fades and sounds play out.
//
// A PauseHold is a member of its holder and lets go when it is destroyed, so a holder that dies with its
// scene never leaves the clock stopped. Set the time scale only through holds, never directly.
#include "platform/engine/event.h"

#include <array>
#include <cstddef>

namespace quillet {

enum class PauseReason {
    SelectorLock,      // the shown game is locked
    SelectorMinimise,  // a menu covers the shown game
    PausePopup,
    ThemePicker,
    SceneLoad,
    RewardedAdvert,  // an advert the player watches for something in play (a step back, a move hint)
};
inline constexpr std::size_t PauseReasonCount = 6;

class PauseReasons {
public:
    static bool AnyHeld();
    // The time scale is 1: no hold is held, or a scene load is.
    static bool ClockRuns();
    static int HeldCount(PauseReason reason);
    // Raised whenever a hold is taken or let go, with its reason.
    static Event<PauseReason>& Changed();

private:
    friend class PauseHold;
    static void Add(PauseReason reason, int delta);
    static inline std::array<int, PauseReasonCount> counts{};
};

class PauseHold {
public:
    explicit PauseHold(PauseReason reason) : reason(reason) {}
    ~PauseHold() { Set(false); }
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;

    // Holding twice counts once; releasing a hold not held does nothing.
    void Set(bool value);
    void Hold() { Set(true); }
    void Release() { Set(false); }
    bool IsHeld() const { return held; }

private:
    PauseReason reason;
    bool held = false;
};

}  // namespace quillet
