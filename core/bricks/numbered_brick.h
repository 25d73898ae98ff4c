#pragma once
// A brick that shows a number, takes its colours from the current colour theme, shows a badge for
// numbers of zero and below (a picture for 0 and −1, two to six stars below that) and plays the
// brick animations: slides, landing, merging (with a glow behind it) and blinking.
#include "core/bricks/brick.h"
#include "core/themes/theme_data.h"
#include "platform/engine/math.h"

#include <functional>
#include <string>
#include <vector>

namespace quillet {

class Animator;
class DigitRow;
class Text;

class NumberedBrick : public Brick {
public:
    static constexpr Color GoldColor{1, 0.8f, 0.2f, 1};   // body under the overlay of 10 and more
    static constexpr Color BadgeColor{1, 0, 0.25f, 1};    // body of 0 and below
    static constexpr float AnimationWait = 0.2f;          // landing and merging completions

    // Set in the template.
    Ref<Image> Iamge10;      // overlay shown only for numbers of 10 and more
    Ref<Text> label;         // the number; may be absent
    Ref<Image> labelImage;   // picture label of sprite themes, and the badge of 0 and −1; may be absent
    Ref<DigitRow> digitRow;  // the number in digit pictures, for themes whose pictures are digits
    Ref<GameObject> Stars2, Stars3, Stars4, Stars5, Stars6;
    Ref<Image> backImage;    // glow behind the brick while it merges
    Ref<Animator> animator;  // "Land", "Merge", "Blink", "Default"
    float moveDuration = 0.1f;  // one slide step
    // When set, a brick of 0 is a column floor: this picture for its body, in the theme's text colour,
    // no badge (the badge stays the star bricks' look).
    std::string floorSprite;

    int Number() const { return number; }
    // Writes the number into the label; colours stay as they are.
    void SetNumber(int value);
    int ColorIndex() const { return colorIndex; }
    // Recolours with the current theme.
    void SetColorIndex(int value);
    bool IsDestroyed() const { return isDestroyed; }

    // Slides to `position` (the field's local space), then calls `onComplete`.
    void DoLocalMove(Vector2 position, std::function<void()> onComplete);
    // Slides through every point in turn, then calls `onComplete`; at once, in this call, when empty.
    void DoLocalPath(std::vector<Vector2> path, std::function<void()> onComplete);
    // Trigger "Land", and `onComplete` 0.2 s of game time later.
    void DoLandingAnimation(std::function<void()> onComplete);
    // Trigger "Merge", `onComplete` 0.2 s later, and the glow behind the brick.
    void DoMergingAnimation(std::function<void()> onComplete);
    void DoBlinkingAnimation();
    void DoStopBlinking();

    // Colours from `theme` by colorIndex, then the badge the number calls for.
    virtual void UpdateColors(const ThemePreset& theme);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStars(int count);  // 0: none
    Sequence MergeGlow();

    int number = 0;
    int colorIndex = 0;
    bool isDestroyed = false;
    // The template's picture and colour of labelImage: the badge of 0 and −1, put back after a
    // sprite theme has drawn a number picture there.
    bool badgeCaptured = false;
    std::string badgeSprite;
    Color badgeColor;
    std::string bodySprite;  // the template's body picture, put back when a floor becomes a brick
    Connection themeChanged;
    SequenceHandle glow;
};

}  // namespace quillet
