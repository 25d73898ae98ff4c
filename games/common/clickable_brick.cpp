/*
 * Creates a numbered brick, puts it in a field cell and subscribes the game to its clicks, keeping
 * the connection in the caller's list.
 */
#include "games/common/clickable_brick.h"

#include "core/bricks/base_game_controller.h"
#include "core/bricks/numbered_brick.h"
#include "platform/engine/game_object.h"

#include <algorithm>

namespace quillet {

NumberedBrick* SpawnClickableBrick(BaseGameController& game, Vector2Int cell, int number, int colorIndex,
                                   std::vector<Connection>& clicks, std::function<void(NumberedBrick&)> onClick) {
    NumberedBrick* brick = game.CreateBrick();
    if (!brick) return nullptr;
    brick->SetNumber(number);
    brick->SetColorIndex(colorIndex);
    brick->transform().anchoredPosition = game.GetBrickPosition(static_cast<Vector2>(cell));
    game.field[cell] = brick;
    // Without this the list would grow with each brick spawned during a long game.
    std::erase_if(clicks, [](const Connection& c) { return !c.Connected(); });
    // The event belongs to the NumberedBrick created above, so the downcast from Brick holds.
    clicks.push_back(brick->PointerClick.Subscribe(
        &game, [onClick = std::move(onClick)](Brick& clicked) { onClick(static_cast<NumberedBrick&>(clicked)); }));
    return brick;
}

}  // namespace quillet
