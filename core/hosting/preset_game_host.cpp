/*
 * Hosts one game at a time: builds it from the current preset, replaces it on demand, and scales
 * its parent while it is over or under a menu. Start drops presets that cannot be built, picks the
 * first game and builds it; afterwards UpdateCurrentGame is the one way a game is replaced. It
 * calls the subclass's AfterBuild and then tells the listeners. `hosting` is false until Start has
 * passed Validate and again after OnDestroy, and no game is built while it is.
 */
#include "core/hosting/preset_game_host.h"

#include "core/bricks/base_game_controller.h"
#include "core/daily/daily_game.h"
#include "core/daily/daily_mode.h"
#include "core/state/user_progress.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/animator.h"

#include <spdlog/spdlog.h>

namespace quillet {

HostedGame* PresetGameHost::CurrentGame() const { return currentGame.Get(); }

const GamePreset* PresetGameHost::CurrentPreset() const {
    if (currentGameIndex < 0 || currentGameIndex >= static_cast<int>(gamePresets.size())) return nullptr;
    return &gamePresets[static_cast<std::size_t>(currentGameIndex)];
}

namespace {

// Scales the games under `frame` to `scale` but keeps their backdrops at the screen's size: a shrunk
// game is its board, smaller, on the screen it is played on, not a box with edges.
AnimationClip FieldScaleTo(float scale) {
    AnimationClip clip = Clips::ScaleTo({scale, scale}, PresetGameHost::TriggerSeconds);
    // The first sampler moves into the new one and runs before the rest, because the backdrops are
    // worked out from the scale it has just set.
    clip.sample = [scaleFrame = std::move(clip.sample)](GameObject& frame, float time) {
        scaleFrame(frame, time);
        // The inverse cancels the frame's scale: at 0.78 a backdrop gets about 1.282, and the
        // product is 1 again. A scale of 0 has no inverse, so the backdrops then stay as they
        // were.
        const Vector2 shown = frame.transform().localScale;
        if (shown.x <= 0 || shown.y <= 0) return;
        for (std::size_t i = 0; i < frame.childCount(); ++i)
            if (const HostedGame* game = frame.GetChild(i)->GetComponent<HostedGame>())
                if (GameObject* backdrop = game->backdrop.Get())
                    backdrop->transform().localScale = {1 / shown.x, 1 / shown.y};
    };
    return clip;
}

}  // namespace

Animator* PresetGameHost::AddFieldAnimator(GameObject& object) {
    auto* animator = object.AddComponent<Animator>();
    // Unscaled, so the field still changes size while the game clock stands.
    animator->unscaledTime = true;
    animator->AddClip(std::string(BigField), FieldScaleTo(BigScale));
    animator->AddClip(std::string(MiddleField), FieldScaleTo(MiddleScale));
    animator->AddClip(std::string(SmallField), FieldScaleTo(SmallScale));
    return animator;
}

bool PresetGameHost::Validate() {
    if (gamePresets.empty()) {
        spdlog::error("{} on '{}' has no game presets: list the games in assets/presets/GamePresets.json",
                      TypeName(), gameObject().name());
        return false;
    }
    if (!gameParent) {
        spdlog::error("{} on '{}' has no gameParent to build its games under", TypeName(), gameObject().name());
        return false;
    }
    return true;
}

void PresetGameHost::Start() {
    // A preset whose game registered no template cannot be shown.
    std::erase_if(gamePresets, [](const GamePreset& preset) {
        if (Resources::Has(preset.gameTemplate)) return false;
        spdlog::warn("Game preset '{}' left out: no template '{}' is registered", preset.name, preset.gameTemplate);
        return true;
    });
    // Checked after the removal above, so a list that lost its last preset there is refused as
    // well.
    if (!Validate()) return;
    // Must come before the first build, which UpdateCurrentGame refuses while this is false.
    hosting = true;
    menuChanged = PauseReasons::Changed().Subscribe(this, [this](PauseReason) { FollowMenus(); });
    const std::string& currentId = UserProgress::Current().CurrentGameId();
    // The first preset stands if the stored identifier names none in the list.
    currentGameIndex = 0;
    for (std::size_t i = 0; i < gamePresets.size(); ++i)
        if (gamePresets[i].name == currentId) currentGameIndex = static_cast<int>(i);
    // Searched after the stored game, so the requested one wins when both are in the list.
    for (std::size_t i = 0; i < gamePresets.size(); ++i)
        if (gamePresets[i].name == requestedGame) {
            currentGameIndex = static_cast<int>(i);
            // Only this host's own list is changed: the game counts as free here without being
            // recorded as purchased.
            gamePresets[i].price = {};
        }
    UpdateCurrentGame();
}

void PresetGameHost::OnDestroy() { hosting = false; }

void PresetGameHost::UpdateCurrentGame() {
    if (!hosting) return;
    const GamePreset* preset = CurrentPreset();
    if (!preset) return;
    // Both connections go before the old game does, so nothing it raises while being destroyed is
    // heard. AfterBuild connects to the new game.
    gameOverConnection.Disconnect();
    gameContinueConnection.Disconnect();
    // Destroyed at once, so the old game is gone before the new one is built under the same
    // parent.
    if (BaseGameController* old = currentGame.Get()) DestroyImmediate(&old->gameObject());
    currentGame.Reset();

    // A locked game is only looked at: it never becomes the game played last, nor a daily game.
    const bool locked = IsCurrentLocked();
    const bool daily = DailyMode::IsOn() && !locked;
    const int dailyDay = daily ? DailyGame::Begin(preset->name) : 0;
    // Without this an earlier daily outcome of the same game would still be found at game over and
    // shown for an ordinary game.
    if (!daily) {
        DailyGame::EndAny();
        DailyGame::ForgetOutcome();
    }
    GameObject* built = Resources::Instantiate(preset->gameTemplate, gameParent.Get());
    BaseGameController* game = built ? built->GetComponent<BaseGameController>() : nullptr;
    if (!game) {
        spdlog::error("Game template '{}' built no BaseGameController; register the game's builder there",
                      preset->gameTemplate);
        // An object without a controller is not left under the parent. The host then has no
        // current game, and neither AfterBuild nor CurrentGameChanged follows.
        if (built) DestroyImmediate(built);
        DailyGame::EndAny();
        return;
    }
    if (daily) built->AddComponent<DailyGame>()->Attach(*game, dailyDay);
    // HostedGame::GameId returns the object's name, so this line gives the game its identifier. It
    // must run before AfterBuild and the listeners ask for it.
    built->SetName(preset->name);
    built->transform().StretchToParent();
    if (gameParent) {
        game->fieldAnimator = gameParent->GetComponent<Animator>();
        // The last game may have left the parent at 0.78 or 0.62; the new one starts from full
        // size.
        gameParent->transform().localScale = {BigScale, BigScale};
    }
    currentGame = game;
    game->SetFrozen(locked);
    if (!locked) UserProgress::Current().SetCurrentGameId(preset->name);
    Show(gameOver, false);
    // Runs before the event, so listeners find the controls already set for the new game.
    AfterBuild();
    CurrentGameChanged.Emit();
}

void PresetGameHost::ListenToGame(bool gameContinue) {
    BaseGameController* game = currentGame.Get();
    if (!game) return;
    gameOverConnection = game->GameOver.Subscribe(this, [this] { OnCurrentGameOver(); });
    if (gameContinue) gameContinueConnection = game->GameContinue.Subscribe(this, [this] { OnCurrentGameContinue(); });
}

void PresetGameHost::FireTrigger(std::string_view trigger) {
    BaseGameController* game = currentGame.Get();
    Animator* animator = game ? game->fieldAnimator.Get() : nullptr;
    if (!animator) return;
    // A trigger still waiting from an earlier call could fire after the new one and leave the
    // field at the wrong size, so all three are cleared first.
    for (std::string_view name : {BigField, MiddleField, SmallField}) animator->ResetTrigger(name);
    animator->SetTrigger(trigger);
}

bool PresetGameHost::IsGameOverShown() const { return gameOver && gameOver->activeSelf(); }

void PresetGameHost::Show(const Ref<GameObject>& object, bool value) {
    if (GameObject* o = object.Get()) o->SetActive(value);
}

void PresetGameHost::FollowMenus() {
    const bool covered =
        PauseReasons::HeldCount(PauseReason::PausePopup) > 0 || PauseReasons::HeldCount(PauseReason::ThemePicker) > 0;
    // This runs at a change of any pause reason, but acts only when the cover itself changes. If
    // the theme picker opens over the pause popup nothing happens, and the game comes back once
    // both are released.
    if (covered == coveredByMenu) return;
    coveredByMenu = covered;
    MinimizeCurrentGame(covered);
}

void PresetGameHost::MinimizeCurrentGame(bool value) {
    if (value) {
        minimiseHold.Hold();
        FireTrigger(SmallField);
        Show(restartButton, false);
        OnMinimized();
        return;
    }
    minimiseHold.Release();
    const BaseGameController* game = currentGame.Get();
    // The panel alone does not tell: a game that ends on the result screen is over without it, so
    // the game is asked too.
    const bool frozenOrOver = IsCurrentLocked() || IsGameOverShown() || (game && game->IsGameOver());
    if (frozenOrOver) {
        FireTrigger(MiddleField);
        Show(fieldBlocker, true);
    } else {
        // The blocker needs no change here, because minimising did not show it.
        FireTrigger(BigField);
    }
    OnMaximized(frozenOrOver);
}

}  // namespace quillet
