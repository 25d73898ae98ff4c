#pragma once
// A numbered block: its colour starts from the turn it was made at (0.21 steps of the ramp per turn)
// and it slides in from a little above its place. Its points are the turn's number. A hit takes the
// ball's damage off, pulses the picture and the points and steps the colour down towards the weakest
// in proportion to the points left. The pulse runs on a timer of its own: a hit allocates nothing.
#include "breaker/block_base.h"

namespace quillet {

class Block final : public BlockBase {
public:
    static constexpr float ValueA = 0.11f;
    static constexpr float ValueB = 0.1f;
    static constexpr float EntryRise = 0.3f;  // world units above its place before the entry
    static constexpr float PulseSeconds = 0.1f;

    Ref<Image> shadow;
    int bHealth = 0;
    float bSpriteCount = 0;

    void SetData(int health) override;
    // A stored block: made at turn `created` with as many points, `left` of them still there.
    void Restore(int created, int left);
    void InDamage(int damage) override;
    void Reset() override;
    void HitFx() override;
    // The colour ramp index a block made at `turn` starts from, with `pictures` colours.
    static float StartIndex(int turn, int pictures);
    // The colour a block made with `created` points and start index `spriteCount` shows at `left`.
    static int PictureIndex(int left, int created, float spriteCount);

protected:
    void OnEnable() override { Reset(); }
    void Update() override;

private:
    void Place(int health, int turn);
    void ShowPicture(int index);
    void ShowPulse(float t);

    float pulse = -1;  // seconds into the hit pulse; below 0: none
};

}  // namespace quillet
