/*
 * Keeps the score, star count and theme colours current by reacting to events. Start subscribes to
 * progress and theme changes and then applies both once itself, so the first picture does not wait
 * for an event. A progress change leads to Refresh, which finds the state of the game this object
 * belongs to and moves the score subscription over when that state is another object.
 */
#include "games/falling_loop/falling_hud.h"

#include "core/contract/hosted_game.h"
#include "core/state/user_progress.h"
#include "core/themes/theme_controller.h"
#include "core/util/utility.h"
#include "platform/art/art_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillet {

void FallingHud::Start() {
    progressUpdate = UserProgress::Current().ProgressUpdate.Subscribe(this, [this] { Refresh(); });
    auto& themes = ThemeController::Instance();
    themeChanged = themes.ThemeChanged.Subscribe(this, [this](const ThemePreset& theme) { ApplyTheme(theme); });
    if (const auto& theme = themes.CurrentTheme()) ApplyTheme(*theme);
    Refresh();
}

void FallingHud::OnDestroy() {
    // The subscription is cut before the state that raises it is let go.
    stateUpdate.Disconnect();
    state.reset();
}

void FallingHud::Refresh() {
    auto& progress = UserProgress::Current();
    if (stars) stars->text = std::to_string(progress.Stars());
    auto current = progress.GetGameState<GameState>(HostedGame::GameIdOf(gameObject()));
    // Progress changes also arrive while the state stays the same; the subscription is then left
    // alone and just the texts are rewritten.
    if (current != state) {
        stateUpdate.Disconnect();
        state = std::move(current);
        if (state) stateUpdate = state->StateUpdate.Subscribe(this, [this] { ShowScore(); });
    }
    ShowScore();
}

// Without a registered state the score reads 0.
void FallingHud::ShowScore() { ShowScore(state ? state->Score() : 0); }

void FallingHud::ShowScore(int value) {
    if (score) score->text = Utility::ChangeThousandsSeparator(value);
}

void FallingHud::ApplyTheme(const ThemePreset& theme) {
    if (background) {
        background->color = theme.backgroundColor;
        // A theme picture the art library cannot draw would leave the backdrop out: plain colour then.
        const bool drawable = ArtLibrary::Instance().Has(theme.backgroundSprite);
        background->sprite = drawable ? theme.backgroundSprite : std::string();
    }
    if (field) field->color = theme.fieldColor;
    if (plate) plate->color = theme.emptyColor;
    for (auto& caption : captions)
        if (caption) caption->color = theme.text;
    if (score) score->color = theme.text;
    if (stars) stars->color = theme.text;
}

}  // namespace quillet
