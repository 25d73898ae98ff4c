/*
 * Shows a pooled combo number that bounces in, fades and returns itself to the pool, and applies
 * the combo's sound, shake and score. SetCombo has to be called after each spawn: it restarts the
 * clock that Update advances, and Show derives scale and opacity from that time alone.
 */
#include "breaker/combo_effect.h"

#include "breaker/breaker_ui_port.h"
#include "breaker/combo_effect_text.h"
#include "breaker/ctr_game.h"
#include "breaker/tilt_camera.h"
#include "platform/engine/easing.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"
#include "shell/pool/pool_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

#include <algorithm>
#include <array>

namespace quillet {
namespace {

// SetCombo handles the maximum itself, so the last branch serves combos 8 and 9.
void PlayComboSound(int combo) {
    if (combo <= 1) {
        PlaySoundEffect(SoundList::sound_play_sfx_block1_destory());
        PlaySoundEffect(SoundList::sound_play_sfx_block6_dsstory());
    } else if (combo <= 3) {
        PlaySoundEffect(SoundList::sound_play_sfx_block2_destory());
    } else if (combo <= 5) {
        PlaySoundEffect(SoundList::sound_play_sfx_block3_destory());
    } else if (combo <= 7) {
        PlaySoundEffect(SoundList::sound_play_sfx_block4_destory());
    } else {
        PlaySoundEffect(SoundList::sound_play_sfx_block5_destory());
    }
}

}  // namespace

// Out-of-range combos are clamped: 0 reads "1" and 14 reads "10". The array's length is MaxCombo,
// so raising that constant without adding texts leaves null entries.
const char* ComboEffect::ComboText(int c) {
    static constexpr std::array<const char*, CtrGame::MaxCombo> texts = {"1", "2", "3", "4", "5",
                                                                          "6", "7", "8", "9", "10"};
    return texts[static_cast<std::size_t>(std::clamp(c, 1, CtrGame::MaxCombo) - 1)];
}

void ComboEffect::SetCombo() {
    CtrGame* game = CtrGame::instance();
    combo = std::clamp(game ? game->comboCount : 1, 1, CtrGame::MaxCombo);
    for (Text* text : {imageCombo.Get(), imageCombo_overay.Get()})
        if (text) text->text = ComboText(combo);

    if (combo == CtrGame::MaxCombo) {
        BreakerUiPort* ui = game ? BreakerUi(game->uiPort) : nullptr;
        // The port accepts one lucky bonus per turn, so a later maximum combo in the same turn
        // plays the sound without the display.
        if (ui && ui->LuckyBonus())
            if (ComboEffectText* display = ComboEffectText::instance()) display->Lucky();
        PlaySoundEffect(SoundList::sound_play_sfx_block6_dsstory());
    } else {
        PlayComboSound(combo);
    }
    TiltCamera::Shake(static_cast<float>(combo) * 0.02f);
    // Combo 4 adds 40 points to the turn.
    if (game) game->turnScore += 10 * combo;
    elapsed = 0;
    // Draws the first frame now, so a reused object doesn't show the scale and opacity its last
    // run ended with.
    Show(0);
}

void ComboEffect::Show(float t) {
    const float pop = std::min(t / PopSeconds, 1.0f);
    // Larger combos start larger: combo 3 begins at 3.5 and settles at 1 when the bounce ends.
    const float scale = 1 + (static_cast<float>(combo) - 0.5f) * (1 - Evaluate(Ease::OutBounce, pop));
    transform().localScale = {scale, scale};
    if (Text* overlay = imageCombo_overay.Get()) overlay->color.a = std::max(1 - t / FadeSeconds, 0.0f);
    // Before FadeDelay the expression exceeds 1, so the clamp holds the text opaque until its fade
    // begins.
    if (Text* main = imageCombo.Get()) main->color.a = std::clamp(1 - (t - FadeDelay) / FadeSeconds, 0.0f, 1.0f);
}

void ComboEffect::Update() {
    if (elapsed < 0) return;
    elapsed += Time::deltaTime();
    Show(elapsed);
    if (elapsed < FadeDelay + FadeSeconds) return;
    // A negative time marks the display idle, so Update does nothing until the next SetCombo.
    elapsed = -1;
    PoolManager::Despawn(&gameObject());
}

}  // namespace quillet
