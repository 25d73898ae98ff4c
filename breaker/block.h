#pragma once
// A numbered block: its colour starts from the turn it was made at (0.21 steps of the ramp per turn)
// and it slides in from a little above its place. Its points are the turn's number.
#include "breaker/block_base.h"

namespace quillet {

class Block final : public BlockBase {
public:
    static constexpr float ValueA = 0.11f;
    static constexpr float ValueB = 0.1f;
    static constexpr float EntryRise = 0.3f;  // world units above its place before the entry

    Ref<Image> shadow;
    int bHealth = 0;
    float bSpriteCount = 0;

    void SetData(int health) override;
    void Reset() override;
    // The colour ramp index a block made at `turn` starts from, with `pictures` colours.
    static float StartIndex(int turn, int pictures);

protected:
    void OnEnable() override { Reset(); }

private:
    void ShowPicture(int index);
};

}  // namespace quillet
