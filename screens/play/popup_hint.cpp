/*
 * Shows a game's hint and holds the game paused while it is up. ShowFirstTime decides whether a
 * hint is due and hands it to Show, which fills the lines, takes the pause hold, draws the picture
 * and starts the hand; Close releases the hold and fades out. isOn changes before either fade
 * starts, and both the theme callback and the end of the fade-out read it to learn whether the
 * popup is still wanted.
 */
#include "screens/play/popup_hint.h"

#include "core/hosting/hint_picture.h"
#include "core/contract/hosted_game.h"
#include "core/themes/theme_controller.h"
#include "platform/i18n/translate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "profile/game_data.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {

// A refusal leaves the seen mark alone, so a game that was frozen at the first call can still get
// its hint on a later one.
bool PopupHint::ShowFirstTime(const HostedGame& game) {
    if (!firstPlayHints || isOn || game.IsFrozen() || game.IsGameOver()) return false;
    if (GameData::HintSeen(game.GameId())) return false;
    const GameHint* hint = FindGameHint(game.GameId());
    if (!hint) return false;
    Show(*hint);
    return true;
}

void PopupHint::Show(const GameHint& hint) {
    GameData::SetHintSeen(hint.game, true);
    if (Text* first = firstLine.Get()) first->text = hint.lines.empty() ? "" : tr(hint.lines[0]);
    if (Text* second = secondLine.Get()) {
        // With a single line the second text is switched off as well as emptied.
        second->text = hint.lines.size() > 1 ? tr(hint.lines[1]) : "";
        second->gameObject().SetActive(hint.lines.size() > 1);
    }
    StartOpening();
    isOn = true;
    pauseHold.Hold();
    gameObject().SetActive(true);
    if (CanvasGroup* group = canvasGroup.Get()) {
        KillTweens(group);
        UiTween::Fade(group, 1, FadeSeconds).SetEase(Ease::OutCubic).SetUpdate(true);
    }
    DrawPicture(hint.game);
    PlayGesture(hint.gesture);
}

void PopupHint::DrawPicture(std::string_view gameId) {
    shownGame = gameId;
    // Subscribed once, at the first drawing, and kept across closings; isOn keeps it idle in
    // between. The callback passes a copy because gameId would otherwise be a view into shownGame,
    // which is assigned from it.
    if (!themeChanged.Connected())
        themeChanged = ThemeController::Instance().ThemeChanged.Subscribe(this, [this](const ThemePreset&) {
            if (isOn) DrawPicture(std::string(shownGame));
        });
    // The previous picture is removed at once, since the loop below runs until the child count
    // reaches 0.
    GameObject* onStage = stage.Get();
    if (!onStage) return;
    while (onStage->childCount() > 0) DestroyImmediate(onStage->GetChild(onStage->childCount() - 1));
    const HintPictureBuilder draw = FindHintPicture(gameId);
    if (draw) draw(*onStage);
    // A game's picture shows its move itself; the hand shows the gesture on the plain brick.
    if (GameObject* brick = defaultBrick.Get()) brick->SetActive(!draw);
    if (GameObject* pointer = hand.Get()) pointer->SetActive(!draw);
}

// Endless strokes on unscaled time (the game clock stands while the popup is up); with reduced
// motion the tween service holds them still, and the hand rests where the gesture starts.
void PopupHint::PlayGesture(HintGesture gesture) {
    GameObject* moving = hand.Get();
    if (!moving) return;
    // The strokes loop without end, so an earlier one must be stopped. It may have left the hand
    // part-way through a press, hence the scale reset.
    KillTweens(moving);
    RectTransform& rect = moving->transform();
    rect.localScale = {1, 1};
    switch (gesture) {
        case HintGesture::Tap:
            rect.anchoredPosition = {0, 0};
            // Half the time each way: 0.35 seconds down and 0.35 back make one stroke of 0.7.
            UiTween::Scale(moving, 0.8f, GestureSeconds / 2)
                .SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
            break;
        case HintGesture::Drag:
            // Runs from -130 to 130 in 1.4 seconds, then back the same way.
            rect.anchoredPosition = {-DragReach, 0};
            UiTween::AnchorPosX(moving, DragReach, GestureSeconds * 2)
                .SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
            break;
        case HintGesture::Swipe:
            rect.anchoredPosition = {0, DragReach / 2};
            // Falls from 65 to -65 and restarts at the top, so the hand never strokes upwards.
            UiTween::AnchorPosY(moving, -DragReach / 2, GestureSeconds)
                .SetEase(Ease::OutCubic).SetLoops(-1, LoopType::Restart).SetUpdate(true);
            break;
    }
}

void PopupHint::Close() {
    // A second call would release the pause hold and play the sound again.
    if (!isOn) return;
    StartClosing();
    isOn = false;
    PlaySoundEffect(SoundList::sound_common_btn_in);
    pauseHold.Release();
    if (GameObject* moving = hand.Get()) KillTweens(moving);
    CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        gameObject().SetActive(false);
        return;
    }
    KillTweens(group);
    UiTween::Fade(group, 0, FadeSeconds).SetEase(Ease::OutCubic).SetUpdate(true).OnComplete([self = Ref<PopupHint>(this)] {
        if (PopupHint* popup = self.Get(); popup && !popup->isOn) popup->gameObject().SetActive(false);
    });
}

}  // namespace quillet
