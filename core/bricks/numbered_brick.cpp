/*
 * Turns a brick's number, colour index and the current theme into its look, and plays its
 * movements. UpdateColors does all the theming; it runs at start, on a new colour index and on a
 * theme change, and it first applies the theme, then overrides parts of that for 10 and more or
 * for 0 and below. The animations set an animator trigger, while their completions come from
 * separate timers.
 */
#include "core/bricks/numbered_brick.h"

#include "core/bricks/digit_row.h"
#include "core/motion/move_helper.h"
#include "core/themes/theme_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/set_shown.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <string>

namespace quillet {

// Only the text label follows at once. Digit pictures, overlay and badges change at the next
// UpdateColors, so set the number before the colour index.
void NumberedBrick::SetNumber(int value) {
    number = value;
    if (label) label->text = std::to_string(value);
}

void NumberedBrick::SetColorIndex(int value) {
    colorIndex = value;
    // Without a current theme the index is just stored; Start or the next theme change applies it.
    if (const auto& theme = ThemeController::Instance().CurrentTheme()) UpdateColors(*theme);
}

void NumberedBrick::Start() {
    SetShown(backImage, false);
    auto& themes = ThemeController::Instance();
    if (const auto& theme = themes.CurrentTheme()) UpdateColors(*theme);
    themeChanged = themes.ThemeChanged.Subscribe(this, [this](const ThemePreset& theme) { UpdateColors(theme); });
}

void NumberedBrick::OnDestroy() {
    // The subscription's lambda captures `this`, so it must not outlive the brick.
    themeChanged.Disconnect();
    isDestroyed = true;
}

void NumberedBrick::ShowStars(int count) {
    SetShown(Stars2, count == 2);
    SetShown(Stars3, count == 3);
    SetShown(Stars4, count == 4);
    SetShown(Stars5, count == 5);
    SetShown(Stars6, count == 6);
}

void NumberedBrick::UpdateColors(const ThemePreset& theme) {
    const bool textLabel = theme.label.labelType == LabelType::Text;
    // Digit pictures write any number; other picture sets hold one picture per colour index.
    const bool composed = !textLabel && theme.label.collection && theme.label.collection->digits;
    if (label) {
        SetShown(label, textLabel);
        label->color = theme.labelColors.At(colorIndex);
    }
    if (labelImage) {
        // Taken once, before the first theme picture can overwrite the template's badge.
        if (!badgeCaptured) {
            badgeSprite = labelImage->sprite;
            badgeColor = labelImage->color;
            badgeCaptured = true;
        }
        SetShown(labelImage, !textLabel && !composed);
        if (!textLabel && !composed && theme.label.collection) {
            labelImage->sprite = theme.label.collection->At(colorIndex);
            labelImage->color = theme.labelColors.At(colorIndex);
        }
    }
    if (DigitRow* row = digitRow.Get()) {
        // Numbers of 0 and below have badges instead of digits, so the row is hidden for them.
        if (composed && number >= 1)
            row->Show(number, *theme.label.collection, theme.labelColors.At(colorIndex));
        else
            row->Hide();
    }
    const Color body = theme.spriteColors.At(colorIndex);
    if (sprite) {
        // Remembered on the first call, before floorSprite can replace it, and put back on every
        // later call so that a former floor looks like a brick again.
        if (bodySprite.empty()) bodySprite = sprite->sprite;
        sprite->sprite = bodySprite;
        sprite->color = body;
    }

    if (number >= 10) {
        // The overlay keeps the theme colour; the body underneath turns gold.
        if (Iamge10) {
            SetShown(Iamge10, true);
            Iamge10->color = body;
        }
        if (sprite) sprite->color = GoldColor;
        return;
    }
    SetShown(Iamge10, false);
    if (number >= 1) {
        // labelImage stays as the theme left it: a sprite theme's number picture must show here too.
        ShowStars(0);
        return;
    }
    // From here on the number is 0 or less and is shown by a floor picture or a badge, not as
    // text.
    if (label) label->text.clear();
    if (number == 0 && !floorSprite.empty()) {
        if (sprite) {
            sprite->sprite = floorSprite;
            sprite->color = theme.text.WithAlpha(0.55f);
        }
        SetShown(labelImage, false);
        ShowStars(0);
        return;
    }
    if (sprite) sprite->color = BadgeColor;
    // 0 and -1 share the template's picture. It has to be shown again here, since text and digit
    // themes have just hidden labelImage.
    if (number >= -1) {
        if (labelImage) {
            SetShown(labelImage, true);
            labelImage->sprite = badgeSprite;
            labelImage->color = badgeColor;
        }
        ShowStars(0);
    } else {
        SetShown(labelImage, false);
        // The star count is the number without its sign, capped at 6: -2 shows two stars, -9 shows
        // six.
        ShowStars(std::min(-number, 6));
    }
}

void NumberedBrick::DoLocalMove(Vector2 position, std::function<void()> onComplete) {
    StartSequence(MoveHelper::Slide(Ref<GameObject>(&gameObject()), position, moveDuration, std::move(onComplete)));
}

void NumberedBrick::DoLocalPath(std::vector<Vector2> path, std::function<void()> onComplete) {
    if (path.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const Vector2 first = path.front();
    // Each call uses up one point, so three points make three slides, 0.3 s at the default
    // moveDuration, and the empty rest then runs `onComplete`.
    path.erase(path.begin());
    // The next step starts in the frame this one arrives, from the slide's own completion (which
    // dies with the brick, so `this` is alive whenever it runs).
    DoLocalMove(first, [this, rest = std::move(path), onComplete = std::move(onComplete)]() mutable {
        DoLocalPath(std::move(rest), std::move(onComplete));
    });
}

void NumberedBrick::DoLandingAnimation(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("Land");
    // The timer does not depend on the animator, so the completion is scheduled even for a brick
    // without one.
    MoveHelper::DelayedCall(*this, AnimationWait, std::move(onComplete));
}

void NumberedBrick::DoMergingAnimation(std::function<void()> onComplete) {
    if (animator) animator->SetTrigger("Merge");
    MoveHelper::DelayedCall(*this, AnimationWait, std::move(onComplete));
    // The completion is already scheduled at this point; a brick without a glow image only skips
    // the glow.
    if (!backImage) return;
    // A merge during a merge starts the glow over instead of stacking a second one.
    StopSequence(glow);
    KillTweens(backImage.Get());
    SetShown(backImage, true);
    // Start of the pulse, which swings between 0.5 and 1 until MergeGlow replaces it.
    backImage->color.a = 0.5f;
    UiTween::Fade(backImage.Get(), 1.0f, 0.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    glow = StartSequence(MergeGlow());
}

// Lets the pulse run for 0.3 s, fades it out over 0.2 s and hides the image, about 0.5 s in all.
// The image may vanish during a wait, so it is tested after each one.
Sequence NumberedBrick::MergeGlow() {
    co_await Wait(0.3f);
    if (!backImage) co_return;
    KillTweens(backImage.Get());  // the endless pulse: each phase replaces the one before
    UiTween::Fade(backImage.Get(), 0.0f, 0.2f);
    co_await Wait(0.2f);
    if (!backImage) co_return;
    KillTweens(backImage.Get());
    SetShown(backImage, false);
}

void NumberedBrick::DoBlinkingAnimation() {
    if (animator) animator->SetTrigger("Blink");
}

void NumberedBrick::DoStopBlinking() {
    if (animator) animator->SetTrigger("Default");
}

}  // namespace quillet
