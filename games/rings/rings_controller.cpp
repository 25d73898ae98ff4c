/*
 * Holds a cell's slot values and repaints its rings from them in the current theme. Changes go
 * into ringStates first and Recolor then redraws all the rings. Merging a whole piece also looks
 * for one shared colour and announces it, but leaves the slots filled: emptying them takes a call
 * to Clear or Empty.
 */
#include "games/rings/rings_controller.h"

#include "core/themes/theme_controller.h"
#include "games/rings/ring.h"
#include "platform/engine/game_object.h"
#include "platform/engine/set_shown.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"

#include <stdexcept>

namespace quillet {

namespace {

constexpr const char* NotEnoughColors = "Current theme has not enough ring colors";

void RequireColor(const ThemePreset& theme, int color) {
    // A theme with five colours accepts 0 to 4 and throws from 5 on.
    if (color >= static_cast<int>(theme.spriteColors.Size())) throw std::invalid_argument(NotEnoughColors);
}

}  // namespace

Vector2 RingsController::Position() const { return transform().position(); }

std::array<Ring*, RingsRules::SlotCount> RingsController::Rings() const {
    return {bigRing.Get(), middleRing.Get(), smallRing.Get()};
}

std::vector<int> RingsController::GetColors() const {
    std::vector<int> colors;
    for (int value : ringStates)
        if (value != RingsRules::EmptySlot) colors.push_back(value);
    return colors;
}

void RingsController::Merge(const RingsRules::Slots& values) {
    // A taken value overwrites what the slot holds, so ask CanMerge first. Empty values leave the
    // cell's own ring in place.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != RingsRules::EmptySlot) ringStates[i] = values[i];
    // Repainting comes first, so MergeColor listeners run with the new rings already coloured.
    Recolor();
    CheckForOneColor();
}

void RingsController::Merge(int index, int value) {
    if (index < 0 || index >= RingsRules::SlotCount) return;
    auto& slot = ringStates[static_cast<std::size_t>(index)];
    if (slot != RingsRules::EmptySlot) return;
    slot = value;
    Recolor();
}

void RingsController::Clear(int color) { StartSequence(ClearColors(color)); }

void RingsController::Empty() {
    // Stops a ClearColors still in its wait, whose fade would otherwise play on rings placed
    // afterwards.
    StopAllSequences();
    ringStates = RingsRules::EmptySlots;
    Highlight(false);
    Recolor();
}

void RingsController::Highlight(bool value) { SetShown(outline, value); }

void RingsController::Recolor() {
    if (const auto& theme = ThemeController::Instance().CurrentTheme()) UpdateColors(*theme);
}

void RingsController::UpdateColors(const ThemePreset& theme) {
    const auto rings = Rings();
    // All rings are cleared first because the loop below skips empty slots and would leave their
    // old colour showing.
    for (Ring* ring : rings)
        if (ring) ring->Clear();
    for (std::size_t i = 0; i < ringStates.size(); ++i) {
        const int color = ringStates[i];
        if (color < 0) continue;
        RequireColor(theme, color);
        if (!rings[i]) continue;
        rings[i]->SetPattern(color);
        rings[i]->SetColor(theme.spriteColors.At(color));
    }
}

void RingsController::CheckForOneColor() {
    const int color = RingsRules::OneColor(ringStates);
    if (color == RingsRules::EmptySlot) return;
    // Listeners may empty the slots during this call; the colour is a local copy, so the animation
    // below still gets the right one.
    MergeColor.Emit(color);
    Animate(color);
}

void RingsController::Animate(int color) {
    const auto& theme = ThemeController::Instance().CurrentTheme();
    if (animatedImage && theme) animatedImage->color = theme->spriteColors.At(color);
    if (animator) animator->SetTrigger("Clear");
}

Sequence RingsController::ClearColors(int color) {
    // Checked before any slot changes, so a theme with too few colours leaves the slots as they
    // were.
    if (const auto& theme = ThemeController::Instance().CurrentTheme()) RequireColor(*theme, color);
    std::array<Ref<Ring>, RingsRules::SlotCount> faded{};
    const auto rings = Rings();
    for (std::size_t i = 0; i < ringStates.size(); ++i) {
        if (ringStates[i] != color) continue;
        ringStates[i] = RingsRules::EmptySlot;
        // The matching rings are remembered here, since after the wait the emptied slots no longer
        // tell which ones to fade.
        faded[i] = rings[i];
    }
    co_await Wait(ClearDelay);
    Animate(color);
    for (const auto& ring : faded)
        if (ring) ring->Fade();
}

}  // namespace quillet
