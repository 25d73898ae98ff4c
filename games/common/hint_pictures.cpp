#include "games/common/hint_pictures.h"

#include "core/hosting/hint_picture.h"
#include "core/themes/theme_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_tweens.h"

namespace quillet::hint_pictures {
namespace {

constexpr float Side = 70;   // a brick of the pictures
constexpr float Pitch = 78;  // from one cell to the next
constexpr float Stroke = 1.2f;  // one move, seconds

// An empty object the moving parts hang from, so several move as one.
GameObject* Group(GameObject& stage, Vector2 at) {
    GameObject* group = CreateObject("Group", &stage);
    auto& rect = group->transform();
    rect.SetAnchor({0.5f, 0.5f});
    rect.anchoredPosition = at;
    rect.sizeDelta = {0, 0};
    return group;
}

}  // namespace

void ColumnDrop(GameObject& stage) {
    for (int column = -1; column <= 1; ++column) {
        const float x = static_cast<float>(column) * Pitch;
        for (int row = 0; row < 3; ++row) HintCell(stage, {x, (static_cast<float>(row) - 1) * Pitch}, Side);
    }
    HintBrick(stage, 1, "1", {-Pitch, -Pitch}, Side);
    HintBrick(stage, 2, "2", {0, -Pitch}, Side);
    HintBrick(stage, 3, "3", {Pitch, -Pitch}, Side);
    GameObject* falling = HintBrick(stage, 2, "2", {0, Pitch}, Side);
    HintLoop(UiTween::AnchorPosY(falling, 0, Stroke).SetEase(Ease::OutBounce), false);
}

void PathMove(GameObject& stage) {
    for (int i = -2; i <= 2; ++i) {
        HintCell(stage, {static_cast<float>(i) * Pitch, Pitch / 2}, Side);
        HintCell(stage, {static_cast<float>(i) * Pitch, -Pitch / 2}, Side);
    }
    HintBrick(stage, 4, "8", {2 * Pitch, -Pitch / 2}, Side);
    HintBrick(stage, 4, "8", {Pitch, -Pitch / 2}, Side);
    GameObject* moving = HintBrick(stage, 4, "8", {-2 * Pitch, Pitch / 2}, Side);
    // Along the upper row, then down into the gap beside its equals.
    HintLoop(UiTween::AnchorPos(moving, {0, -Pitch / 2}, Stroke * 1.5f).SetEase(Ease::InOutSine), true);
}

void TapMerge(GameObject& stage) {
    HintBrick(stage, 1, "1", {-2 * Pitch, 0}, Side);
    GameObject* tapped = HintBrick(stage, 3, "3", {-Pitch / 2, 0}, Side);
    GameObject* equal = HintBrick(stage, 3, "3", {Pitch / 2, 0}, Side);
    HintBrick(stage, 2, "2", {2 * Pitch, 0}, Side);
    HintLoop(UiTween::AnchorPosX(equal, -Pitch / 2, Stroke).SetEase(Ease::InCubic), false);
    HintLoop(UiTween::Scale(tapped, 1.12f, Stroke / 2).SetEase(Ease::InOutSine), true);
    tapped->SetAsLastSibling();  // the one that stays is drawn over the one it takes in
}

void DragAndTurn(GameObject& stage) {
    for (int i = -2; i <= 2; ++i) HintCell(stage, {static_cast<float>(i) * Pitch, Pitch * 0.7f}, Side);
    GameObject* piece = Group(stage, {0, -Pitch * 0.7f});
    HintBrick(*piece, 5, "5", {-Pitch / 2, 0}, Side);
    HintBrick(*piece, 2, "2", {Pitch / 2, 0}, Side);
    HintLoop(UiTween::Rotate(piece, 180, Stroke).SetEase(Ease::InOutSine), true);
    HintLoop(UiTween::AnchorPosY(piece, Pitch * 0.7f, Stroke).SetEase(Ease::InOutSine), true);
}

void RingDrop(GameObject& stage) {
    const ThemePreset* theme = ThemeController::Instance().CurrentTheme().get();
    auto ring = [theme](int index) { return theme ? theme->spriteColors.At(index) : Color::White(); };
    for (int i = -1; i <= 1; ++i) HintCell(stage, {static_cast<float>(i) * Pitch * 1.3f, Pitch * 0.6f}, Side * 1.2f);
    // The rings game's pictures of a small ring of colour 2 and a big ring of colour 1, with their bands.
    HintImage(stage, "rings_small_2", ring(2), {-Pitch * 1.3f, Pitch * 0.6f}, {Side * 1.1f, Side * 1.1f});
    GameObject* falling = HintImage(stage, "rings_big_1", ring(1), {0, -Pitch * 0.8f}, {Side * 1.1f, Side * 1.1f});
    HintLoop(UiTween::AnchorPosY(falling, Pitch * 0.6f, Stroke).SetEase(Ease::InOutSine), false);
}

void FigurePlaced(GameObject& stage) {
    constexpr float Small = 52, Step = 56;
    for (int x = -3; x <= 3; ++x) {
        const float cx = static_cast<float>(x) * Step;
        HintCell(stage, {cx, Step}, Small);
        if (x != 1) HintBrick(stage, 1 + (x + 3) % 4, "", {cx, Step}, Small);
        HintCell(stage, {cx, 0}, Small);
    }
    // An L of three: the gap of the upper row and two below it.
    GameObject* figure = Group(stage, {Step, -Step * 1.6f});
    for (const Vector2 cell : {Vector2{0, Step}, Vector2{0, 0}, Vector2{-Step, 0}}) HintBrick(*figure, 6, "", cell, Small);
    HintLoop(UiTween::AnchorPosY(figure, 0, Stroke).SetEase(Ease::OutCubic), false);
}

}  // namespace quillet::hint_pictures
