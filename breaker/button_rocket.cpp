/*
 * Runs the rocket's cycle of charging, standing ready, choosing a column and launching, with its
 * state held in isRocketReady, reloadCount and whether rocketArea is active. Changes to the count
 * go through SetFillAmount, which draws the meter and hands over to Reload once it is full.
 * Click_Rocket trades the launcher for the targets. From there Cancel or Click_Rocket_Area brings
 * the launcher back, the first by way of Reload, the second with the count at zero.
 */
#include "breaker/button_rocket.h"

#include "breaker/ctr_game.h"
#include "breaker/ctr_pool.h"
#include "breaker/player.h"
#include "breaker/roket.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world2d/world_particles.h"
#include "platform/world2d/world_space.h"
#include "shell/pool/pool_manager.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

void ButtonRocket::Awake() {
    RecordInstance();
    if (Button* b = rocketButton.Get()) clicks.push_back(b->onClick.Subscribe(this, [this] { Click_Rocket(); }));
    if (Button* b = closeButton.Get()) clicks.push_back(b->onClick.Subscribe(this, [this] { Cancel(); }));
    // Each handler captures its own copy of i, so the target at index 3 still passes 3 after the
    // loop has ended.
    for (std::size_t i = 0; i < targetButtons.size(); ++i)
        if (Button* b = targetButtons[i].Get())
            clicks.push_back(b->onClick.Subscribe(this, [this, i] { Click_Rocket_Area(static_cast<int>(i)); }));
    if (GameObject* area = rocketArea.Get()) area->SetActive(false);
    if (GameObject* close = buttonClose.Get()) close->SetActive(false);
    ShowDecoration(false);
    if (Image* meter = rocketFiilAmount.Get()) meter->fillAmount = 0;
    if (Image* icon = imageRocket.Get()) icon->color.a = 0.5f;
}

void ButtonRocket::OnDestroy() {
    ForgetInstance();
}

void ButtonRocket::ShowDecoration(bool shown) {
    Image* meter = rocketFiilAmount.Get();
    if (meter && meter->gameObject().childCount() > 0) meter->gameObject().GetChild(0)->SetActive(shown);
}

void ButtonRocket::CheckRocketCoolTime() {
    if (isRocketReady) return;
    reloadCount += 1;
    SetFillAmount();
}

// The meter shows the count as a share of the maximum, clamped at full: 10 of 25 fills it to 0.4.
// A tween still running is killed first so that two of them don't write fillAmount at once.
void ButtonRocket::SetFillAmount() {
    if (Image* meter = rocketFiilAmount.Get()) {
        KillTweens(meter);
        UiTween::Fill(meter, std::min(reloadCount / reloadMaxCount, 1.0f), FillSeconds).SetEase(Ease::InOutCubic);
    }
    if (reloadCount < reloadMaxCount) return;
    PlaySoundEffect(SoundList::sound_rocket_sfx_cool);
    Reload();
}

// Sets the count as well, since Cancel comes here without passing through SetFillAmount; on that
// path the cooldown sound stays silent.
void ButtonRocket::Reload() {
    reloadCount = reloadMaxCount;
    ShowDecoration(true);
    if (Image* icon = imageRocket.Get()) icon->color.a = 1;
    isRocketReady = true;
    if (WorldParticles* fx = fxRocketOn.Get()) fx->Play(WorldSpace::Position(gameObject()), 12);
}

// With a maximum of 25, turn 30 is capped to 25 and makes the rocket ready at once, while turn 10
// resumes the meter at 0.4.
void ButtonRocket::SetReloadCount(int turn) {
    if (isRocketReady) return;
    reloadCount = std::min(static_cast<float>(turn), reloadMaxCount);
    SetFillAmount();
}

void ButtonRocket::ShowLauncher(bool shown) {
    Player* player = Player::instance();
    if (!player) return;
    player->ShowAim(shown);
    if (GameObject* center = player->center.Get()) center->SetActive(shown);
    if (Text* count = player->textBallCount.Get()) count->gameObject().SetActive(shown);
}

void ButtonRocket::Click_Rocket() {
    const CtrGame* game = CtrGame::instance();
    if (!game || game->IsLock() || !isRocketReady) return;
    // Cleared before the choice opens, so a second press fails the check above; Cancel sets it
    // again through Reload.
    isRocketReady = false;
    PlaySoundEffect(SoundList::sound_rocket_sfx_ready);
    ShowLauncher(false);
    if (GameObject* area = rocketArea.Get()) area->SetActive(true);
    if (GameObject* close = buttonClose.Get()) close->SetActive(true);
    reloadCount = reloadMaxCount;
    gameObject().SetActive(false);
}

void ButtonRocket::Cancel() {
    if (!IsChoosing()) return;
    if (GameObject* area = rocketArea.Get()) area->SetActive(false);
    if (GameObject* close = buttonClose.Get()) close->SetActive(false);
    ShowLauncher(true);
    gameObject().SetActive(true);
    Reload();
}

// Presses count only while the targets are up, and num must index rokectShotPos, a separate list
// from targetButtons. isRocketReady is already false here, from Click_Rocket, so the count can
// climb again from zero.
void ButtonRocket::Click_Rocket_Area(int num) {
    if (!IsChoosing() || num < 0 || num >= static_cast<int>(rokectShotPos.size())) return;
    PlaySoundEffect(SoundList::sound_rocket_sfx_launch);
    if (GameObject* close = buttonClose.Get()) close->SetActive(false);
    ShowDecoration(false);
    if (Image* icon = imageRocket.Get()) icon->color.a = 0.5f;
    if (Image* meter = rocketFiilAmount.Get()) {
        KillTweens(meter);
        meter->fillAmount = 0;
    }
    reloadCount = 0;
    SetFillAmount();
    gameObject().SetActive(true);
    ShowLauncher(true);
    // One rocket at most: with one still flying the press launches nothing.
    const Vector2 at = rokectShotPos[static_cast<std::size_t>(num)] - Vector2{0, LaunchDrop};
    // A null result still leaves the meter empty, as the charge was spent above.
    if (GameObject* object = PoolManager::Spawn(CtrPool::RoketTemplate, {}, 0)) {
        WorldSpace::SetPosition(*object, at);
        if (Roket* rocket = object->GetComponent<Roket>()) rocket->SetRoket();
    }
    if (GameObject* area = rocketArea.Get()) area->SetActive(false);
}

bool ButtonRocket::IsChoosing() const {
    const GameObject* area = rocketArea.Get();
    return area && area->activeSelf();
}

}  // namespace quillet
