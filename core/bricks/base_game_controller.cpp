/*
 * Converts between grid cells and places on the field, lists a cell's neighbours and creates
 * bricks of cell size. Cell (0, 0) lies at the field's lower-left corner, and a cell is the
 * field's size divided by bricksCount. Without a field or with a count of 0 or less, the size is
 * zero and a lookup gives (-1, -1).
 */
#include "core/bricks/base_game_controller.h"

#include "core/bricks/numbered_brick.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace quillet {

// Adds the cells above, below, left and right, in that order, leaving out those outside the field.
void BaseGameController::GetAdjacentCoords(Vector2Int c, CellNeighbours& out) const {
    for (Vector2Int n : {Vector2Int{c.x, c.y + 1}, Vector2Int{c.x, c.y - 1}, Vector2Int{c.x - 1, c.y},
                         Vector2Int{c.x + 1, c.y}})
        if (IsInside(n)) out.Add(n);
}

// The four side neighbours come first, then the diagonals, up to eight in all.
void BaseGameController::GetAdjacentAreaCoords(Vector2Int c, CellNeighbours& out) const {
    GetAdjacentCoords(c, out);
    for (Vector2Int n : {Vector2Int{c.x - 1, c.y + 1}, Vector2Int{c.x + 1, c.y + 1}, Vector2Int{c.x - 1, c.y - 1},
                         Vector2Int{c.x + 1, c.y - 1}})
        if (IsInside(n)) out.Add(n);
}

Vector2 BaseGameController::GetBrickSize() const {
    if (!fieldTransform || bricksCount.x <= 0 || bricksCount.y <= 0) return {0, 0};
    const Vector2 size = fieldTransform->transform().size();
    return {size.x / static_cast<float>(bricksCount.x), size.y / static_cast<float>(bricksCount.y)};
}

// Gives the pivot's place measured from the field's lower-left corner: with cells of 100 by 100
// and a centred pivot, (2, 0) becomes (250, 50).
Vector2 BaseGameController::GetBrickPosition(Vector2 coords) const {
    const Vector2 size = GetBrickSize();
    const Vector2 pivot = BrickTemplatePivot();
    return {size.x * coords.x + size.x * pivot.x, size.y * coords.y + size.y * pivot.y};
}

// Expects a world position, as it measures against the field's world corners. With the left edge
// at 0, cells 100 wide and a pivot of 0.5, x = 230 gives floor(1.8 + 0.5) = 2. The result is not
// limited to the grid.
Vector2Int BaseGameController::BrickPositionToCoords(Vector2 position, Vector2 pivot) const {
    if (!fieldTransform || bricksCount.x <= 0 || bricksCount.y <= 0) return {-1, -1};
    const auto corners = fieldTransform->transform().GetWorldCorners();
    const float left = corners[0].x, bottom = corners[0].y;
    const float width = (corners[2].x - left) / static_cast<float>(bricksCount.x);
    const float height = (corners[2].y - bottom) / static_cast<float>(bricksCount.y);
    if (width == 0 || height == 0) return {-1, -1};
    // Half-way between two cells goes up, on either side of the field's edge alike.
    return {static_cast<int>(std::floor((position.x - left - width * pivot.x) / width + 0.5f)),
            static_cast<int>(std::floor((position.y - bottom - height * pivot.y) / height + 0.5f))};
}

Rect BaseGameController::CellCanvasRect(Vector2Int coords) const {
    if (!fieldTransform) return {};
    const RectTransform& field = fieldTransform->transform();
    const Rect area = field.rect();
    const Vector2 size = GetBrickSize();
    const Vector2 pivot = BrickTemplatePivot();
    // Bricks are placed from the field's lower-left corner by their pivot.
    const Vector2 placed = GetBrickPosition(static_cast<Vector2>(coords));
    // Taking the pivot share off again leaves the cell's own corner, and area's origin moves it
    // into the field's local space.
    const Vector2 lowerLeft{area.x + placed.x - size.x * pivot.x, area.y + placed.y - size.y * pivot.y};
    const Affine world = field.WorldMatrix();
    const Vector2 a = world.Apply(lowerLeft), b = world.Apply(lowerLeft + size);
    // Ordering the corners keeps width and height positive when the field is mirrored.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vector2 BaseGameController::BrickTemplatePivot() const {
    // Building a probe brick is costly, so the pivot found the first time is kept, including the
    // centred default used when there is no template.
    if (templatePivot) return *templatePivot;
    Vector2 pivot{0.5f, 0.5f};
    if (Resources::Has(brickTemplate)) {
        // Built under an inactive holder, its components never wake; freed with the frame's other
        // destroyed objects (not at once, which would free those early too).
        GameObject* holder = CreateObject("BrickTemplateProbe");
        holder->SetActive(false);
        if (GameObject* probe = Resources::Instantiate(brickTemplate, holder)) pivot = probe->transform().pivot;
        Destroy(holder);
    }
    templatePivot = pivot;
    return pivot;
}

// Returns null if the template cannot be built or lacks the component. The brick gets its size
// here but no position.
NumberedBrick* BaseGameController::CreateBrick() {
    GameObject* object = Resources::Instantiate(brickTemplate, fieldTransform.Get());
    if (!object) return nullptr;
    auto* brick = object->GetComponent<NumberedBrick>();
    if (!brick) {
        spdlog::error("Template '{}' has no NumberedBrick; give its root a NumberedBrick component", brickTemplate);
        Destroy(object);
        return nullptr;
    }
    auto& rect = object->transform();
    // With both anchors on the field's lower-left corner, positions count from there as in
    // GetBrickPosition, and sizeDelta is the brick's full size.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.sizeDelta = GetBrickSize();
    return brick;
}

}  // namespace quillet
