/*
 * Draws two pictures with cairo and builds the effect templates out of images and tweens. A
 * builder makes a root, hangs images on it and starts their tweens at once; nothing here runs
 * afterwards or destroys the result. The longest effect ends after 1.1 s, which has to stay below
 * the 1.5 s the game leaves it. Registration adds the art as well, because the sparks and the coin
 * use the twinkle drawn here.
 */
#include "games/countdown/count_down_effects.h"

#include "platform/engine/reduced_motion.h"
#include "platform/art/art_draw.h"
#include "platform/art/art_library.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

#include <cmath>
#include <string>

namespace quillet {

namespace {

// A column-high glow, brightest at the bottom where the brick landed; white, tinted by the image.
void DrawLandingStrip(cairo_t* cr, double w, double h) {
    // Measures are shares of the picture's size: 0.06 of the width stays free on either side.
    const ArtRect box{w * 0.06, 0, w * 0.88, h};
    cairo_save(cr);
    art::RoundedRectPath(cr, box, w * 0.18);
    // Cairo's y grows downwards, so the strip is clear at the top and strongest at the landing
    // end.
    art::SetVerticalGradient(cr, 0, h, ArtColor::White(0.0), ArtColor::White(0.85));
    cairo_fill(cr);
    cairo_restore(cr);
    // The radius is half the bar's height, which makes its ends fully round.
    art::FillRoundedRect(cr, {w * 0.06, h - w * 0.12, w * 0.88, w * 0.12}, w * 0.06, ArtColor::White(0.95));
}

// A four-pointed twinkle with a soft halo.
void DrawTwinkle(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    art::SoftShadowCircle(cr, cx, cy, r * 0.28, r * 0.5, ArtColor::White(0.55));
    art::FillStar(cr, cx, cy, r * 0.95, r * 0.16, 4, ArtColor::White(), -art::Pi / 2, 0.15);
    // Turned by an eighth of a circle against the first star, so its short points fall between the
    // long ones.
    art::FillStar(cr, cx, cy, r * 0.5, r * 0.1, 4, ArtColor::Hex(0xfff3b0), -art::Pi / 4, 0.15);
}

Image* EffectImage(GameObject* parent, const char* name, const char* sprite, float side) {
    GameObject* object = CreateObject(name, parent);
    object->transform().sizeDelta = {side, side};
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    // An effect drawn over the field must not swallow presses meant for what lies beneath.
    image->raycastTarget = false;
    return image;
}

GameObject* EffectRoot(GameObject* parent, const char* name) {
    GameObject* root = CreateObject(name, parent);
    // The root is almost a point, so its children's offsets count from the spot where the effect
    // is placed.
    root->transform().sizeDelta = {1, 1};
    return root;
}

// A burst of light (left out when the player reduces motion) and a star that pops up out of it and
// fades.
GameObject* BuildStarBurst(GameObject* parent) {
    GameObject* root = EffectRoot(parent, "StarVFX");
    if (!ReducedMotion::On()) {
        Image* flash = EffectImage(root, "Flash", "flash", 320);
        flash->color = {1, 0.92f, 0.55f, 0.9f};
        flash->gameObject().transform().localScale = {0.3f, 0.3f};
        // The flash grows from 96 to 416 units across; the InQuad fade keeps it bright early on,
        // while it spreads.
        UiTween::Scale(&flash->gameObject(), 1.3f, 0.45f).SetEase(Ease::OutCubic);
        UiTween::Fade(flash, 0, 0.45f).SetEase(Ease::InQuad);
    }

    Image* star = EffectImage(root, "Star", "star", 150);
    star->gameObject().transform().localScale = {0.2f, 0.2f};
    // OutBack shoots a little past 1.1 before settling, which gives the pop.
    UiTween::Scale(&star->gameObject(), 1.1f, 0.3f).SetEase(Ease::OutBack);
    UiTween::AnchorPosY(&star->gameObject(), 170, 0.9f).SetEase(Ease::OutCubic);
    // The rise ends at 0.9 s and this fade at 1.1 s, so the star hangs still while the last of it
    // vanishes.
    UiTween::Fade(star, 0, 0.4f).SetDelay(0.7f);
    return root;
}

// One extra star for each star beyond the first, each flying out in its own direction.
GameObject* BuildStarSpark(GameObject* parent, int index) {
    const std::string name = "StarVFX_" + std::to_string(index);
    GameObject* root = EffectRoot(parent, name.c_str());
    // Steps of 72° from straight up: index 1 points to 162°, up and to the left at about (-181,
    // 59), and index 5 comes round to straight up. A sixth index would repeat the first direction.
    const float angle = static_cast<float>(index) * 2 * Mathf::PI / 5 + Mathf::PI / 2;
    const Vector2 reach{std::cos(angle) * 190, std::sin(angle) * 190};

    Image* star = EffectImage(root, "Star", "star", 84);
    star->gameObject().transform().localScale = {0.3f, 0.3f};
    UiTween::Scale(&star->gameObject(), 1.0f, 0.25f).SetEase(Ease::OutBack);
    UiTween::AnchorPos(&star->gameObject(), reach, 0.6f).SetEase(Ease::OutCubic);
    UiTween::Rotate(&star->gameObject(), 180, 0.9f).SetEase(Ease::OutQuad);
    UiTween::Fade(star, 0, 0.35f).SetDelay(0.6f);

    Image* twinkle = EffectImage(root, "Twinkle", "countdown_twinkle", 96);
    // Halfway along the star's path. The star passes here after about 0.12 s, so the twinkle,
    // which starts at 0.15 s, lights up just behind it.
    twinkle->gameObject().transform().anchoredPosition = reach * 0.5f;
    twinkle->gameObject().transform().localScale = {0, 0};
    UiTween::Scale(&twinkle->gameObject(), 1.0f, 0.2f).SetDelay(0.15f).SetEase(Ease::OutQuad);
    // Starts as the twinkle reaches full size, at 0.15 + 0.2 = 0.35 s.
    UiTween::Fade(twinkle, 0, 0.3f).SetDelay(0.35f);
    return root;
}

// A token (the puzzle games' coin) that jumps up from the brick, with a twinkle, and fades.
GameObject* BuildCoinPop(GameObject* parent) {
    GameObject* root = EffectRoot(parent, "CoinVFX");
    Image* coin = EffectImage(root, "Coin", "token", 110);
    coin->gameObject().transform().localScale = {0.4f, 0.4f};
    UiTween::Scale(&coin->gameObject(), 1.0f, 0.25f).SetEase(Ease::OutBack);
    UiTween::AnchorPosY(&coin->gameObject(), 150, 0.7f).SetEase(Ease::OutCubic);
    // Begins just before the rise ends at 0.7 s, so the coin is seen at nearly its full height
    // before it goes.
    UiTween::Fade(coin, 0, 0.35f).SetDelay(0.65f);

    Image* twinkle = EffectImage(root, "Twinkle", "countdown_twinkle", 90);
    // This twinkle is at full size from the start and gone after 0.5 s, before the coin begins to
    // fade.
    twinkle->gameObject().transform().anchoredPosition = {40, 60};
    UiTween::Rotate(&twinkle->gameObject(), 90, 0.5f);
    UiTween::Fade(twinkle, 0, 0.5f).SetEase(Ease::InQuad);
    return root;
}

}  // namespace

void RegisterCountDownArt(ArtLibrary& library) {
    library.Register("countdown_landing_strip", {180, 1100, DrawLandingStrip, 36});
    library.Register("countdown_twinkle", {128, 128, DrawTwinkle});
}

void RegisterCountDownEffects() {
    RegisterCountDownArt(ArtLibrary::Instance());
    Resources::Register(CountDownStarEffect, BuildStarBurst);
    // The five names match the five directions BuildStarSpark divides the circle into. The index
    // is captured by value because a template is built long after the loop has ended.
    for (int i = 1; i <= 5; ++i)
        Resources::Register("StarVFX_" + std::to_string(i), [i](GameObject* parent) { return BuildStarSpark(parent, i); });
    Resources::Register(CountDownCoinEffect, BuildCoinPop);
}

}  // namespace quillet
