/*
 * Turns key presses into changes of two values, the picked slot and the anchor cell, and redraws
 * the marks from them. Update reads the keys, Pick and MoveBy change the values, and MoveBy ends
 * in Show. The field itself is left alone until TryPlace is called. A slot of -1 means nothing is
 * picked, and PutBack is what returns to it. The marks are created once in Start, then moved,
 * shown and hidden.
 */
#include "games/blocks1010/blocks_keyboard.h"

#include "games/blocks1010/blocks_rules.h"
#include "games/blocks1010/figure_controller.h"
#include "games/blocks1010/figures_1010.h"
#include "games/blocks1010/game_controller_1010.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace quillet {

namespace {

// The mark takes no raycasts, so presses and drags reach what lies beneath it. It is anchored to
// the parent's lower left corner and starts hidden.
GameObject* Mark(GameObject* parent, const char* name, const char* sprite) {
    GameObject* object = CreateObject(name, parent);
    object->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    object->transform().SetAnchors({0, 0}, {0, 0});
    object->SetActive(false);
    return object;
}

}  // namespace

void BlocksKeyboard::Start() {
    if (!game || !game->fieldTransform) return;
    for (auto& mark : cellMarks) mark = Mark(game->fieldTransform.Get(), "KeyboardCell", "brick_glow");
    // The frame becomes a sibling of the slots, so Show can copy a slot's anchors and position
    // unchanged.
    if (!game->figureControllers.empty() && game->figureControllers.front())
        slotFrame = Mark(game->figureControllers.front()->gameObject().parent(), "KeyboardSlot", "panel");
}

void BlocksKeyboard::Update() {
    GameController1010* current = game.Get();
    if (!current) return;
    // No key counts while the game takes no input (over, locked, paused); a game that ended drops the pick.
    if (!current->AcceptsInput()) {
        // During a lock or a pause the pick is kept, and the player can go on with it afterwards.
        if (current->IsGameOver() && slot >= 0) PutBack();
        return;
    }
    if (Input::GetKeyDown("Tab")) PickNext();
    // The limit of 9 keeps the key a single digit: i = 0 is "1" and i = 8 is "9".
    for (int i = 0; i < current->SlotCount() && i < 9; ++i) {
        const char key[2] = {static_cast<char>('1' + i), '\0'};
        if (Input::GetKeyDown(key)) Pick(i);
    }
    if (slot < 0) return;
    if (Input::GetKeyDown("Left")) MoveBy({-1, 0});
    if (Input::GetKeyDown("Right")) MoveBy({1, 0});
    if (Input::GetKeyDown("Up")) MoveBy({0, 1});
    if (Input::GetKeyDown("Down")) MoveBy({0, -1});
    // Reached only with a figure picked, so at other times Escape is not used up here.
    if (Input::UseKeyDown("Escape")) {
        PutBack();
        return;
    }
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("Space")) {
        // A refused drop keeps the pick, so the player can move on and try again.
        if (current->TryPlace(slot, anchor)) PutBack();
    }
    // A slot used up by a drag meanwhile is put back too.
    if (slot >= 0 && current->FigureAt(slot) < 0) PutBack();
}

void BlocksKeyboard::PickNext() {
    const int count = game ? game->SlotCount() : 0;
    for (int step = 1; step <= count; ++step) {
        // Adding `count` keeps the sum from going negative. With 3 slots and none picked, -1 + 1 +
        // 3 = 3 gives slot 0; from slot 2, 2 + 1 + 3 = 6 gives slot 0 again. The last step comes
        // back to the current slot. With no slots the loop does not run, so nothing is divided by
        // zero.
        const int next = (slot + step + count) % count;
        if (game->FigureAt(next) >= 0) {
            Pick(next);
            return;
        }
    }
}

void BlocksKeyboard::Pick(int index) {
    // Asking for an empty slot leaves the current pick as it is.
    if (!game || game->FigureAt(index) < 0) return;
    // Changing from one picked slot to another keeps the anchor where the player moved it.
    if (slot < 0) {
        // The first pick starts where the figure fits, or in the middle.
        const auto offsets = Figures1010::Offsets(game->FigureAt(index), game->QuarterTurnsAt(index));
        anchor = {game->bricksCount.x / 2 - 1, game->bricksCount.y / 2 - 1};
        Vector2Int fit;
        if (BlocksRules::FindFit(game->bricksCount, offsets, [this](Vector2Int c) { return game->IsOccupied(c); }, fit))
            anchor = fit;
    }
    slot = index;
    // A move by nothing clamps the anchor and draws the marks.
    MoveBy({0, 0});
}

void BlocksKeyboard::PutBack() {
    slot = -1;
    for (auto& mark : cellMarks)
        if (mark) mark->SetActive(false);
    if (slotFrame) slotFrame->SetActive(false);
}

void BlocksKeyboard::MoveBy(Vector2Int delta) {
    if (!game || slot < 0) return;
    // Only the anchor is held inside the field; the figure's other bricks may stick out. The inner
    // max keeps the upper bound from falling below 0, which std::clamp does not allow.
    anchor.x = std::clamp(anchor.x + delta.x, 0, std::max(0, game->bricksCount.x - 1));
    anchor.y = std::clamp(anchor.y + delta.y, 0, std::max(0, game->bricksCount.y - 1));
    Show();
}

// Needs a game and a picked slot, which MoveBy has checked.
void BlocksKeyboard::Show() {
    const auto offsets = Figures1010::Offsets(game->FigureAt(slot), game->QuarterTurnsAt(slot));
    const bool fits = BlocksRules::Fits(game->bricksCount, anchor, offsets, [this](Vector2Int c) { return game->IsOccupied(c); });
    for (std::size_t i = 0; i < cellMarks.size(); ++i) {
        GameObject* mark = cellMarks[i].Get();
        if (!mark) continue;
        // Bricks outside the field get no mark. The rest then show in the refusal colour, as Fits
        // fails for the whole figure.
        const bool used = i < offsets.size() && game->field.Contains(anchor + offsets[i]);
        mark->SetActive(used);
        if (!used) continue;
        auto& rect = mark->transform();
        rect.sizeDelta = game->GetBrickSize() * 1.1f;
        rect.anchoredPosition = game->GetBrickPosition(static_cast<Vector2>(anchor + offsets[i]));
        mark->GetComponent<Image>()->color = fits ? Color::White().WithAlpha(0.9f) : Color{1, 0.3f, 0.3f, 0.6f};
        // Last among the siblings, the mark is drawn over the field's bricks.
        mark->SetAsLastSibling();
    }
    if (GameObject* frame = slotFrame.Get()) {
        const FigureController* picked = game->figureControllers[static_cast<std::size_t>(slot)].Get();
        if (!picked) return;
        frame->SetActive(true);
        auto& rect = frame->transform();
        const auto& slotRect = picked->transform();
        rect.SetAnchors(slotRect.anchorMin, slotRect.anchorMax);
        rect.anchoredPosition = slotRect.anchoredPosition;
        // The slot is shown scaled down but the frame is not, so the scale goes into its size: 396
        // * 0.55 = 217.8 in the default scene.
        rect.sizeDelta = slotRect.sizeDelta * slotRect.localScale.x;
        frame->GetComponent<Image>()->color = Color::White().WithAlpha(0.25f);
        // First among the siblings, the frame is drawn behind the figures.
        frame->SetAsFirstSibling();
    }
}

}  // namespace quillet
