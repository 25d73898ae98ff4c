#pragma once
// The pools of the mode, filled when the scene is built so nothing of it is created during a game:
// rows 10, numbered blocks 20, add-ball pickups 8, combo effects 10, and one rocket, never more than
// one out at a time (balls: Player::SetData). The hit, burst and pickup effects are particle sets
// that reuse their dots (BreakerEffects). The pools sit in the world-space layer, so pooled pieces
// are placed in world units.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "shell/lifetime/current_instance.h"

#include <string_view>

namespace quillet {

class Pool;

class CtrPool final : public Component, public CurrentInstance<CtrPool> {
public:
    static constexpr std::string_view BlockGroupTemplate = "Breaker/BlockGroup";
    static constexpr std::string_view BlockTemplate = "Breaker/BlockDefault";
    static constexpr std::string_view BlockBallTemplate = "Breaker/BlockAddBall";
    static constexpr std::string_view ComboEffectTemplate = "Breaker/ComboEffect";
    static constexpr std::string_view RoketTemplate = "Breaker/Roket";
    static constexpr int BlockGroups = 10;
    static constexpr int Blocks = 20;
    static constexpr int BlockBalls = 8;
    static constexpr int ComboEffects = 10;
    static constexpr int Rokets = 1;

    // A pool of `templateName` under this object, filled with `preLoad` copies.
    Pool* MakePool(std::string_view templateName, int preLoad, bool limit = false, int maxCount = 0);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
};

}  // namespace quillet
