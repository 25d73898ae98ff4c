/*
 * Plays the all-clear and lucky displays as timed sequences and pays their bonuses into CtrGame's
 * turnScore. The two share isLucky: Lucky raises it, LuckyRoutine drops it after its wait, and
 * AllClearRoutine holds back its visible part until then. AllClear pays before its sequence
 * starts, while LuckyRoutine pays only after its first frame. Both routines finish by putting
 * scale and alpha back for the next run.
 */
#include "breaker/combo_effect_text.h"

#include "breaker/ctr_game.h"
#include "breaker/player.h"
#include "breaker/tilt_camera.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world2d/world_particles.h"
#include "platform/world2d/world_space.h"
#include "shell/flow/play_manager.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

void ComboEffectText::Awake() {
    RecordInstance();
    UIReset();
}

void ComboEffectText::OnDestroy() {
    ForgetInstance();
}

GameObject* ComboEffectText::TextBox() const {
    Text* text = textAllClear.Get();
    return text ? text->gameObject().parent() : nullptr;
}

// The text box and the lucky picture are hidden by zero scale, the two anim objects by being
// switched off. The routines leave their own objects in the same state.
void ComboEffectText::UIReset() {
    if (GameObject* box = TextBox()) box->transform().localScale = {0, 0};
    if (GameObject* lucky = imageLucky.Get()) lucky->transform().localScale = {0, 0};
    if (GameObject* all = animAllClear.Get()) all->SetActive(false);
    if (GameObject* lucky = animLucky.Get()) lucky->SetActive(false);
}

void ComboEffectText::AllClear() {
    ++allClearCount;
    isAllClear = true;
    gameObject().SetActive(true);
    if (GameObject* all = animAllClear.Get()) all->SetActive(true);
    const CtrGame* game = CtrGame::instance();
    // Read from the game and not from this class's own isAllClear, which was set just above and
    // would turn every all-clear into a repeat.
    const bool again = game && game->isAllClear;
    if (again)
        PlaySoundEffect(allClearCount == 2 ? SoundList::sound_play_sfx_allclearbonus1
                                           : SoundList::sound_play_sfx_allclearbonus2);
    currentSkin = again ? SkinDouble : SkinNone;
    if (Text* mark = animAllClearSkin.Get()) mark->text = again ? std::string(SkinDouble) : std::string();
    // Paid at once: the recall below ends the turn, which pays the turn's points, long before a
    // running lucky display lets this one show.
    const int bonus = again ? AllClearAgainBonus : AllClearBonus;
    // A first all-clear adds 100 and one on the turn right after it 200, so the pair brings 300.
    if (CtrGame* game = CtrGame::instance()) game->turnScore += bonus;
    StartSequence(AllClearRoutine(bonus));
}

Sequence ComboEffectText::AllClearRoutine(int bonus) {
    // The recall is requested ahead of the wait, so a running lucky display doesn't hold it up.
    if (Player* player = Player::instance()) player->RequestReturn();
    while (isLucky) co_await NextFrame();
    TiltCamera::Shake(0.1f);
    PlaySoundEffect(SoundList::sound_play_sfx_lucky);
    if (Text* text = textAllClear.Get()) {
        KillTweens(text);
        text->color.a = 1;
        text->text = "+" + Utility::ChangeThousandsSeparator(bonus);
        // The fade ends at 1.5 + 0.25 = 1.75 s, just inside the 1.8 s wait below. If it ran
        // longer, it would overwrite the alpha restored after that wait.
        UiTween::Fade(text, 0, 0.25f).SetEase(Ease::OutCubic).SetDelay(1.5f);
    }
    if (GameObject* box = TextBox()) {
        box->transform().localScale = {0, 0};
        UiTween::Scale(box, 1.0f, 0.2f).SetEase(Ease::OutBack);
    }
    co_await Wait(1.8f);
    if (GameObject* all = animAllClear.Get()) all->SetActive(false);
    if (Text* text = textAllClear.Get()) text->color.a = 1;
    if (GameObject* box = TextBox()) box->transform().localScale = {0, 0};
}

void ComboEffectText::Lucky() {
    // Set here and not in the routine, which starts with a frame's wait, so an all-clear following
    // at once already sees it and holds back.
    isLucky = true;
    gameObject().SetActive(true);
    if (GameObject* lucky = animLucky.Get()) lucky->SetActive(true);
    StartSequence(LuckyRoutine());
}

Sequence ComboEffectText::LuckyRoutine() {
    co_await NextFrame();
    if (CtrGame* game = CtrGame::instance()) game->turnScore += LuckyBonus;
    PlaySoundEffect(SoundList::sound_play_sfx_allclearbonus0);
    if (WorldParticles* shot = fxShot.Get(); shot && !GameData::ReduceMotion())
        shot->Play(WorldSpace::Position(gameObject()), 24);
    if (auto* manager = PlayManager::Instance()) manager->CameraSound();
    if (GameObject* picture = imageLucky.Get()) {
        KillTweens(picture);
        picture->transform().localScale = {0, 0};
        UiTween::Scale(picture, 1.0f, 0.2f).SetEase(Ease::OutBack);
        if (Text* label = picture->GetComponent<Text>()) {
            KillTweens(label);
            label->color.a = 1;
            // Delay and fade add up to 1.25 + 0.25 = 1.5 s, the length of the wait below; a change
            // to one needs the other changed too.
            UiTween::Fade(label, 0, 0.25f).SetEase(Ease::OutCubic).SetDelay(1.25f);
        }
    }
    co_await Wait(1.5f);
    // Lets a waiting AllClearRoutine go on at its next frame check.
    isLucky = false;
    if (GameObject* lucky = animLucky.Get()) lucky->SetActive(false);
    if (GameObject* picture = imageLucky.Get()) {
        picture->transform().localScale = {0, 0};
        if (Text* label = picture->GetComponent<Text>()) label->color.a = 1;
    }
}

}  // namespace quillet
