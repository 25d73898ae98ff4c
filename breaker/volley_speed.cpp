/*
 * Picks the game speed each frame from the volley's age and the length of the hold, then passes it
 * to the clock and the badge. Press and Release only record the hold; Update does the counting.
 */
#include "breaker/volley_speed.h"

#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillet {
namespace {

bool VolleyFlies(const CtrGame* game, const Player* player) {
    return game && player && game->AcceptsInput() && player->HasBallsInFlight();
}

}  // namespace

// The faster rule wins: 4 s into a volley, a hold of 0.5 s gives 2 and one of 1 s gives 3. A hold
// of 0 s already counts as held.
int VolleySpeed::SpeedFor(float volleySeconds, float heldSeconds, bool automatic) {
    int result = 1;
    if (automatic && volleySeconds >= AutoAfterSeconds) result = AutoSpeed;
    if (heldSeconds >= HoldLongerSeconds) return std::max(result, HoldLongerSpeed);
    if (heldSeconds >= 0) return std::max(result, HoldSpeed);
    return result;
}

std::string VolleySpeed::BadgeText(int value) { return fmt::format("\u25B6\u25B6 \u00D7{}", value); }

void VolleySpeed::Press() {
    if (!VolleyFlies(game.Get(), player.Get()) || held) return;
    held = true;
    heldSeconds = 0;
}

void VolleySpeed::Release() { held = false; }

void VolleySpeed::Update() {
    const Player* shooter = player.Get();
    // A hold ends with its volley: the next one starts at x1 until pressed again.
    if (!VolleyFlies(game.Get(), shooter)) {
        held = false;
        Apply(1);
        return;
    }
    // Unscaled time keeps the fast-forward from shortening the wait for x3.
    if (held) heldSeconds += Time::unscaledDeltaTime();
    Apply(SpeedFor(shooter->VolleySeconds(), held ? heldSeconds : -1, automatic));
}

void VolleySpeed::OnDisable() {
    held = false;
    speed = 0;  // whatever it was: x1 again, badge hidden
    Apply(1);
}

void VolleySpeed::Apply(int value) {
    // Clock and badge are touched only on a change; OnDisable sets speed to 0 to get past this
    // check.
    if (value == speed) return;
    speed = value;
    if (World::HasCurrent()) Time::SetFastForward(static_cast<float>(value));
    if (Text* label = badgeText.Get(); label && value > 1) label->text = BadgeText(value);
    if (GameObject* shown = badge.Get(); shown && shown->activeSelf() != (value > 1)) shown->SetActive(value > 1);
}

}  // namespace quillet
