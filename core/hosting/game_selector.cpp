/*
 * Lets the player step through the presets and sets the controls around the shown game to fit its
 * state. The arrows, their keys and the daily toggle end in UpdateCurrentGame of the base class,
 * which builds the game and calls AfterBuild here to set the controls afresh. A completed purchase
 * takes the same way through Unlock, but waits for the end of AfterBuild if it arrives during it.
 * Game over, a continue and the menus build nothing: they only show or hide objects, fill in the
 * panel and fire field triggers.
 */
#include "core/hosting/game_selector.h"

#include "core/bricks/base_game_controller.h"
#include "core/daily/daily_game.h"
#include "core/daily/daily_mode.h"
#include "core/daily/daily_texts.h"
#include "core/hud/monetize_button.h"
#include "core/hud/price_label.h"
#include "core/state/game_state.h"
#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/access/announcer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_raycast.h"

#include <spdlog/spdlog.h>

namespace quillet {

void GameSelector::Awake() {
    if (Button* button = next.Get()) nextClick = button->onClick.Subscribe(this, [this] { NextGame(); });
    if (Button* button = previous.Get()) previousClick = button->onClick.Subscribe(this, [this] { PreviousGame(); });
    if (MonetizeButton* unlock = monetizeButton.Get())
        purchaseComplete = unlock->PurchaseComplete.Subscribe(this, [this] { OnPurchaseComplete(); });
    if (Toggle* daily = dailyToggle.Get())
        dailyChanged = daily->onValueChanged.Subscribe(this, [this](bool on) { SetDaily(on); });
}

bool GameSelector::Validate() {
    if (!PresetGameHost::Validate()) return false;
    // Spare toggles are allowed: AfterBuild turns off each one whose index is not the current
    // game's.
    if (toggles.size() < gamePresets.size()) {
        spdlog::error("GameSelector on '{}' has {} toggles for {} game presets: add one toggle per preset",
                      gameObject().name(), toggles.size(), gamePresets.size());
        return false;
    }
    return true;
}

bool GameSelector::IsCurrentLocked() const {
    const GamePreset* preset = CurrentPreset();
    return preset && preset->IsLocked();
}

void GameSelector::NextGame() { Step(1); }

void GameSelector::PreviousGame() { Step(-1); }

void GameSelector::SetDaily(bool value) {
    // A value that is already set must not go on, because UpdateCurrentGame would destroy the game
    // in play for nothing.
    if (building || value == DailyMode::IsOn()) return;
    DailyMode::Set(value);
    UpdateCurrentGame();
}

void GameSelector::Step(int delta) {
    const int count = static_cast<int>(gamePresets.size());
    // An empty list would make the remainder below divide by zero.
    if (count == 0 || building) return;
    // The remainder keeps the sign in C++, hence the added count. With 5 games, a step of -1 from
    // index 0 gives -1, then 4; a step of 1 from index 4 gives 0, then 5, then 0.
    currentGameIndex = ((currentGameIndex + delta) % count + count) % count;
    UpdateCurrentGame();
}

// Games have no names on the screen: a screen reader hears where the shown one is in the row.
void GameSelector::AnnounceCurrentGame(bool locked) const {
    const std::string place = std::to_string(currentGameIndex + 1), count = std::to_string(gamePresets.size());
    Announcer::Say(Format(locked ? tr("Game {0} of {1}, locked") : tr("Game {0} of {1}"), {place, count}));
}

void GameSelector::AfterBuild() {
    // Set before any control is touched: SetPrice below can raise PurchaseComplete at once, and an
    // unlock at that point would destroy the game and build another in the middle of this method.
    building = true;
    for (std::size_t i = 0; i < toggles.size(); ++i)
        if (Toggle* toggle = toggles[i].Get()) toggle->SetIsOnWithoutNotify(static_cast<int>(i) == currentGameIndex);
    // Set without notifying, so that showing the mode does not come back as a call of SetDaily.
    if (Toggle* daily = dailyToggle.Get()) daily->SetIsOnWithoutNotify(DailyMode::IsOn());
    Show(dailyLit, DailyMode::IsOn());
    if (Text* line = gameOverDaily.Get()) line->gameObject().SetActive(false);
    const bool locked = IsCurrentLocked();
    // Takes or releases the pause to match the new game, so stepping from a locked game to a
    // playable one lets go of it.
    lockHold.Set(locked);
    if (priceLabel) priceLabel->gameObject().SetActive(locked);
    if (monetizeButton) monetizeButton->gameObject().SetActive(locked);
    Show(restartButton, !locked);
    Show(fieldBlocker, locked);
    Show(navigation, true);
    if (!locked) {
        ListenToGame(true);
    } else {
        // There is a preset here: IsCurrentLocked is true only when CurrentPreset is not null.
        const GamePreset& preset = *CurrentPreset();
        if (priceLabel) priceLabel->SetPrice(preset.name, preset.price);
        // Adverts already watched may cover the price: the button then completes at once, and the
        // unlock waits until this build has returned.
        if (monetizeButton) monetizeButton->SetPrice(preset.name, preset.price);
        FireTrigger(MiddleField);
    }
    building = false;
    AnnounceCurrentGame(locked);
    if (unlockAfterBuild) {
        // Cleared before the call, since Unlock comes back into AfterBuild through
        // UpdateCurrentGame; a flag still set there would unlock and build without end.
        unlockAfterBuild = false;
        Unlock();
    }
}

void GameSelector::OnPurchaseComplete() {
    if (building) {
        unlockAfterBuild = true;
        return;
    }
    Unlock();
}

void GameSelector::Unlock() {
    const GamePreset* preset = CurrentPreset();
    if (!preset) return;
    auto& progress = UserProgress::Current();
    // The purchase is recorded once, but the game is built again either way, as that is what makes
    // it playable.
    if (!progress.IsItemPurchased(preset->name)) progress.OnItemPurchased(preset->name);
    UpdateCurrentGame();
}

void GameSelector::OnCurrentGameOver() {
    BaseGameController* game = currentGame.Get();
    FireTrigger(MiddleField);
    Show(fieldBlocker, true);
    Show(restartButton, false);
    // A game that ends on the result screen is only shrunk and blocked here; its score does not go
    // to this panel.
    if (!game || game->EndsOnResult()) return;
    if (Text* score = gameOverScore.Get()) score->text = Utility::ChangeThousandsSeparator(game->Score());
    // A daily game shows its own best, and the streak.
    const auto& daily = DailyGame::LastOutcome();
    // The last outcome is matched by game, so the result of another game's daily challenge is not
    // shown here.
    const bool dailyOver = daily && daily->game == game->GameId();
    if (Text* best = gameOverBest.Get()) {
        auto state = UserProgress::Current().GetGameState<GameState>(game->GameId());
        // The daily best comes first, then the stored best of the ordinary game. With no stored
        // state the score just reached is its own best, so 1200 shows as both.
        const int shown = dailyOver ? daily->finish.best : state ? state->TopScore() : game->Score();
        best->text = Utility::ChangeThousandsSeparator(shown);
    }
    if (Text* line = gameOverDaily.Get()) {
        line->gameObject().SetActive(dailyOver);
        if (dailyOver) line->text = DailyOutcomeText(*daily);
    }
    Show(gameOver, true);
}

void GameSelector::OnCurrentGameContinue() {
    FireTrigger(BigField);
    Show(fieldBlocker, false);
    Show(gameOver, false);
    Show(restartButton, true);
    Show(navigation, true);
}

void GameSelector::OnMinimized() { Show(navigation, false); }

void GameSelector::OnMaximized(bool frozenOrOver) {
    Show(navigation, true);
    // After a menu closes, the restart button stays hidden for a game that is locked or over.
    if (!frozenOrOver) Show(restartButton, true);
}

bool GameSelector::CanSwitchBy(const Ref<Button>& arrow) const {
    const Button* button = arrow.Get();
    if (!button || !button->IsInteractable() || PauseReasons::HeldCount(PauseReason::SceneLoad) > 0) return false;
    return TouchReaches(World::Current(), button->gameObject());
}

void GameSelector::Update() {
    // If both directions are pressed in one frame, only the next game is tried.
    if (Input::GetKeyDown("]") || Input::GetKeyDown("PageDown")) {
        if (CanSwitchBy(next)) NextGame();
    } else if (Input::GetKeyDown("[") || Input::GetKeyDown("PageUp")) {
        if (CanSwitchBy(previous)) PreviousGame();
    }
}

}  // namespace quillet
