#pragma once
// A cell of the rings game: three ring slots (big, middle, small), each empty (−1) or a colour index
// into the theme's sprite colours. A cell whose three rings share one colour raises MergeColor; a
// cleared colour empties its slots at once and fades its rings a moment later.
//
// It derives from NumberedBrick only to share the brick template's theme handling.
#include "core/bricks/numbered_brick.h"
#include "games/rings/rings_rules.h"
#include "platform/engine/event.h"

#include <array>
#include <vector>

namespace quillet {

class Animator;
class Image;
class Ring;

class RingsController : public NumberedBrick {
public:
    static constexpr float ClearDelay = 0.25f;

    // Raised with the colour when the cell's three rings share it.
    Event<int> MergeColor;

    // Set in the template.
    Ref<Ring> bigRing, middleRing, smallRing;
    Ref<Image> outline;        // shown while a held piece would fit here
    Ref<Image> animatedImage;  // the flash of a clearing, tinted with the cleared colour; the
                               // brick's animator plays its "Clear" trigger

    RingsRules::Slots ringStates = RingsRules::EmptySlots;

    Vector2 Position() const;
    bool IsFull() const { return RingsRules::IsFull(ringStates); }
    int FreeStates() const { return RingsRules::FreeStates(ringStates); }

    // The colours of the slots in slot order, empty slots left out.
    std::vector<int> GetColors() const;
    bool CanMerge(const RingsRules::Slots& values) const { return RingsRules::CanMerge(ringStates, values); }
    // Copies every taken slot of `values` in, recolours, then looks for three of one colour.
    void Merge(const RingsRules::Slots& values);
    // Fills slot `index` when it is empty, and recolours (no look for three of one colour).
    void Merge(int index, int value);
    // Empties the slots of `color` at once; their rings fade a moment later.
    void Clear(int color);
    // Every slot empty at once, with no fade still to come (the cell takes other rings right away).
    void Empty();
    void Highlight(bool value);

    // Every ring takes its slot's entry of the theme's sprite colours. Throws when the theme has too
    // few: "Current theme has not enough ring colors".
    void UpdateColors(const ThemePreset& theme) override;

private:
    std::array<Ring*, RingsRules::SlotCount> Rings() const;
    void CheckForOneColor();
    void Animate(int color);
    Sequence ClearColors(int color);
    void Recolor();
};

}  // namespace quillet
