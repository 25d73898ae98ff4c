/*
 * Draws the chance, books the coin first and only then tries to show the effect, so a missing
 * effect never costs the player the coin.
 */
#include "core/bricks/coin_reward.h"

#include "core/bricks/base_game_controller.h"
#include "core/state/user_progress.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace quillet {

bool GiveCoinByChance(const BaseGameController& game, float probability, Vector2 canvasPosition) {
    // A draw equal to the probability loses, so with probability 0 even a draw of 0 gives nothing.
    if (Random::value() >= probability) return false;
    auto& progress = UserProgress::Current();
    progress.SetCoins(progress.Coins() + 1);
    if (!Resources::Has(CoinEffectResource)) return true;
    GameObject* parent = game.fieldTransform ? game.fieldTransform->parent() : nullptr;
    if (GameObject* effect = Resources::Instantiate(CoinEffectResource, parent)) {
        effect->transform().SetPosition(canvasPosition);
        Destroy(effect, CoinEffectLifetime);
    }
    return true;
}

}  // namespace quillet
