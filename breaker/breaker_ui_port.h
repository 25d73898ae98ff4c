#pragma once
// The play-scene interface as the brick-breaker mode sees it: the counters and buttons it drives,
// implemented by the play scene's controller (a layer above this one). The mode keeps it as a
// Ref<Component> and reaches it through BreakerUi(), which reads null once the scene is gone.
//
// AllClear() and LuckyBonus() count the session's countAllClear and countLuckyBonus (the mode shows
// the displays); NextTurnReady() closes every turn (the lucky flag cleared).
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace quillet {


class BreakerUiPort {
public:
    virtual ~BreakerUiPort() = default;

    virtual void SetTurn(int turn) = 0;
    // "x{0}" under the launcher.
    virtual void SetBallCount(int ballCount) = 0;
    virtual void SetReturnBallButton(bool shown) = 0;
    // Shows the score at once (a resumed game); AddScore counts up to the new total.
    virtual void SetScore(int score) = 0;
    virtual void AddScore(int points) = 0;
    virtual void AllClear() = 0;
    // At most once per turn: true when this one counted (the lucky display then runs).
    virtual bool LuckyBonus() = 0;
    virtual void NextTurnReady() = 0;
};

// The port behind `holder`, or null.
inline BreakerUiPort* BreakerUi(const Ref<Component>& holder) { return dynamic_cast<BreakerUiPort*>(holder.Get()); }

}  // namespace quillet
