/*
 * Draws a hint as a set of image objects and takes them down again. Show clears the previous hint,
 * then creates the band, outlines and dots through Mark, which records each in marks. That list is
 * both what Hide destroys and what IsShown tests. Update does the countdown and calls Hide once
 * the hint has run its course.
 */
#include "screens/play/move_hint_overlay.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "screens/play/themed_hud.h"

#include <algorithm>
#include <cmath>

namespace quillet {
namespace {

constexpr float OutlineMargin = 10;  // the outline stands this far outside its cell
// One way only: the tweens run back and forth, so a full pulse takes 0.9 seconds.
constexpr float PulseSeconds = 0.45f;

// The average of the cells' centres: centres at x 100 and 200 give 150. An empty list divides by 1
// instead of 0 and gives the origin.
Vector2 Middle(const std::vector<Rect>& cells) {
    Vector2 sum{0, 0};
    for (const Rect& cell : cells) sum = sum + cell.Center();
    const float count = static_cast<float>(std::max<std::size_t>(cells.size(), 1));
    return {sum.x / count, sum.y / count};
}

}  // namespace

void MoveHintOverlay::Show(HostedGame& hosted, const MoveHint& hint) {
    // Must come before the fields are set, because Hide also clears game.
    Hide();
    game = &hosted;
    left = ShowSeconds;
    firstFrame = true;
    const std::optional<HudColors> own = hosted.OwnHudColors();
    // Created before the outlines and dots, so that they draw over the band.
    if (hint.lane) Mark("Lane", "panel", *hint.lane, 0.22f, own);
    for (const Rect& cell : hint.outlines) {
        Mark("Cell", "panel", cell, 0.2f, own);
        // A cell 100 points wide gets a frame 120 wide, still centred on the cell.
        const Rect frame{cell.x - OutlineMargin, cell.y - OutlineMargin, cell.width + 2 * OutlineMargin,
                         cell.height + 2 * OutlineMargin};
        GameObject* outline = Mark("Outline", "focus_frame", frame, 1, own);
        // Loops until the outline is destroyed, and keeps pulsing when game time is stopped.
        UiTween::Scale(outline, 1.08f, PulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
    }
    if (hint.from) Trail(*hint.from, Middle(hint.outlines), own);
}

void MoveHintOverlay::Hide() {
    for (const Ref<GameObject>& mark : marks)
        if (GameObject* object = mark.Get()) World::Current().Destroy(object);
    // Emptying the list is what makes IsShown false, which lets the hint button be pressed again.
    marks.clear();
    game = nullptr;
}

GameObject* MoveHintOverlay::Mark(const char* name, const char* sprite, Rect area, float alpha,
                                  const std::optional<HudColors>& own) {
    GameObject* mark = CreateObject(name, &gameObject());
    RectTransform& rect = mark->transform();
    rect.sizeDelta = {area.width, area.height};
    rect.SetPosition(area.Center());
    auto* image = mark->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    themed::Ink(*image, alpha, own);
    marks.emplace_back(mark);
    return mark;
}

void MoveHintOverlay::Trail(Vector2 from, Vector2 to, const std::optional<HudColors>& own) {
    const Vector2 way = to - from;
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    // Rounded down, so gaps are never under DotGap. A length of 230 gives 5 steps and 4 dots at
    // shares 0.2 to 0.8, from 16.8 to 25.2 points wide. Under 92 points there are no dots, and a
    // zero length never reaches the division.
    const int dots = static_cast<int>(length / DotGap);
    // From just off the piece to just short of the target, the dots growing on the way.
    for (int i = 1; i < dots; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(dots);
        const float side = 14 + 14 * share;
        const Vector2 at{from.x + way.x * share, from.y + way.y * share};
        GameObject* dot = Mark("Dot", "circle", {at.x - side / 2, at.y - side / 2, side, side}, 0.55f + 0.4f * share, own);
        dot->transform().localScale = {0.7f, 0.7f};
        // Each dot starts 0.06 seconds after the one before, so the pulse travels from the piece
        // towards the target.
        UiTween::Scale(dot, 1.0f, PulseSeconds).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetDelay(0.06f * i).SetUpdate(true);
    }
}

bool MoveHintOverlay::PlayerActed() {
    if (Input::GetMouseButtonDown(0)) return true;
    for (const char* key : {"Left", "Right", "Up", "Down", "Space", "Return", "Tab"})
        if (Input::GetKeyDown(key)) return true;
    return false;
}

void MoveHintOverlay::Update() {
    if (!IsShown()) return;
    left -= Time::unscaledDeltaTime();
    const HostedGame* hosted = game.Get();
    // Only presses are ignored in the first Update after Show; the countdown and the game's state
    // already count.
    const bool acted = !firstFrame && PlayerActed();
    firstFrame = false;
    if (left <= 0 || acted || !hosted || !hosted->AcceptsInput() || !hosted->WaitsForMove()) Hide();
}

}  // namespace quillet
