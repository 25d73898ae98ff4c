#include "core/input/field_cursor.h"

#include "core/bricks/base_game_controller.h"
#include "platform/engine/world.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

#include <algorithm>

namespace quillet {

void FieldCursor::Start() {
    if (!game || !game->fieldTransform) return;
    GameObject* object = CreateObject("FieldCursor", game->fieldTransform.Get());
    object->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* image = object->AddComponent<Image>();
    image->sprite = highlightSprite;
    image->color = Color::White().WithAlpha(0.8f);
    image->raycastTarget = false;
    object->transform().SetAnchors({0, 0}, {0, 0});
    object->SetActive(false);
    highlight = object;
    cell = {game->bricksCount.x / 2, game->bricksCount.y / 2};
}

void FieldCursor::Update() {
    // No key counts while the game takes no input: over, locked, or paused for any reason.
    if (!game || !game->AcceptsInput()) return;
    if (Input::GetKeyDown("Left")) MoveBy({-1, 0});
    if (Input::GetKeyDown("Right")) MoveBy({1, 0});
    if (Input::GetKeyDown("Up")) MoveBy({0, 1});
    if (Input::GetKeyDown("Down")) MoveBy({0, -1});
    if ((Input::GetKeyDown("Return") || Input::GetKeyDown("Space")) && onChoose) {
        if (!shown) MoveBy({0, 0});
        onChoose(cell);
    }
    // The game may have moved bricks over it; keep the highlight on top.
    if (shown && highlight) Place();
}

void FieldCursor::MoveBy(Vector2Int delta) {
    if (!game) return;
    cell.x = std::clamp(cell.x + delta.x, 0, std::max(0, game->bricksCount.x - 1));
    cell.y = std::clamp(cell.y + delta.y, 0, std::max(0, game->bricksCount.y - 1));
    shown = true;
    if (GameObject* object = highlight.Get()) object->SetActive(true);
    Place();
}

void FieldCursor::Place() {
    GameObject* object = highlight.Get();
    if (!object || !game) return;
    auto& rect = object->transform();
    // A little larger than the cell, so it frames the brick under it.
    rect.sizeDelta = game->GetBrickSize() * 1.15f;
    rect.anchoredPosition = game->GetBrickPosition(static_cast<Vector2>(cell));
    GameObject* parent = object->parent();
    if (parent && parent->GetChild(parent->childCount() - 1) != object) object->SetAsLastSibling();
}

}  // namespace quillet
