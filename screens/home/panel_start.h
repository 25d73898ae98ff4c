#pragma once
// The start panel of the home screen, where either mode starts: a new puzzle game (or the unfinished
// one), a new brick-breaker game, and with 50 or more stored stars (turns) the offer to resume the
// last game, in its own mode, for a rewarded advert. Each opening of the offer halves the stored stars
// and score (so the offer fades out once they fall below 50).
//
// The start button reads CONTINUE while an unfinished puzzle game is stored (the game picks it up)
// and NEW GAME otherwise. A puzzle resume starts a game from the stored stars and score and ends an
// unfinished puzzle game: its first press then only says so, the second goes on. The resume button
// stays dimmed until its advert has loaded.
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/i18n/translate.h"
#include "platform/services/ads_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class CanvasGroup;
class Image;
class Text;

class PanelStart final : public Component {
public:
    static constexpr int MinimumStars = 50;
    static constexpr float ShowSeconds = 0.2f;
    static constexpr float BlinkSeconds = 0.5f;
    static constexpr float ResetScale = 0.9f;
    // The height of the panel's frame with the offer, and without it: the title over the two start
    // buttons alone.
    static constexpr float OfferHeight = 860;
    static constexpr float ChoiceHeight = 500;

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> textTurnScore;
    Ref<Image> replayLight;
    Ref<GameObject> iconAds;
    Ref<Text> textStart;           // the start button's label
    Ref<Text> textReplaceWarning;  // shown after a first resume press over an unfinished game
    Ref<Text> textTitle;
    std::vector<Ref<GameObject>> offerParts;  // shown only with a resume offer
    Ref<GameObject> frame;                     // the sheet and everything on it, sized to what is shown
    Ref<CanvasGroup> resumeGroup;              // the resume button, dimmed while no advert is ready
    bool isClick = false;

    // Opacity 0 and scale 0.9 at once.
    void UIReset();
    void SetPanelStart();
    void Close();
    // The resume button: a rewarded advert, then a game that starts from the stored stars and score.
    // Over an unfinished game the first press shows the warning instead.
    void Click_Replay();
    // The play scene: the unfinished puzzle game if there is one, else a new game.
    void Click_Play();
    // A new game of the play game `id` (a registered play game, named after its SavedMode).
    void Click_PlayGame(std::string_view id);

    static constexpr const char* ContinueLabel = N_("CONTINUE");
    static constexpr const char* NewGameLabel = N_("NEW GAME");

    // The offer's text for these stars (turns, for a brick-breaker game) and score.
    static std::string TurnScoreText(int stars, int score, bool turns = false);
    bool isShown() const;

protected:
    void Update() override;

private:
    void OnRewardedResult(ShowResult result);
    bool HasOffer() const;

    bool replaceConfirmed = false;
};

}  // namespace quillet
