#pragma once
// The continue popup after game over: the game's stars and a count-up of its score, a continue for
// 100 puzzle coins (shown with the coins the player has) or for a rewarded advert, and "no thanks",
// which appears a second after the count-up and leads to the result screen. One continue per game
// over: once one is under way both continue buttons stop taking presses; a skipped advert gives the
// choice back. Once it starts closing (after a continue) it takes no input, and "no thanks" leads to
// the result only for a game that is over.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "screens/common/count_up_text.h"
#include "screens/overlay/popup_base.h"

#include <vector>

namespace quillet {

class Button;
class HostedGame;
class Text;

class PopupContinue final : public PopupBase {
public:
    static constexpr int ContinueCoins = 100;
    static constexpr float FadeSeconds = 0.15f;
    static constexpr float CountSeconds = 0.5f;
    static constexpr float NoThanksDelay = 1.0f;
    static constexpr float AdsRecheckSeconds = 1.0f;

    Ref<Text> textScore;
    Ref<GameObject> btnNoThanks;
    Ref<GameObject> popupBg;
    Ref<GameObject> iconAds;
    Ref<Text> textTurn;
    Ref<GameObject> buttonContinueCoins;
    Ref<GameObject> buttonContinueAds;
    Ref<Text> textCoinsOwned;  // the puzzle coins the player has, beside the price
    Ref<Text> textNoContinue;  // shown while neither continue is on offer
    // The rows under the offer, top to bottom, anchored at the top of popupBg: the shown ones are
    // stacked from rowsTop down with rowGap between them, and popupBg ends bottomMargin under the last,
    // so no row is drawn over another and no hidden one leaves a hole.
    std::vector<Ref<GameObject>> rows;
    float rowsTop = 0;
    float rowGap = 0;
    float bottomMargin = 0;
    // In a wide window the box widens to wideWidth and stands its two blocks side by side: the
    // figures (title, stars, score) in the left half, the offers (the question and the rows) in the
    // right half lifted by wideLift, so the box is as tall as the taller block (figures: figuresHeight).
    Ref<GameObject> figures;
    Ref<GameObject> offers;
    float tallWidth = 0;
    float wideWidth = 0;
    float wideLift = 0;
    float figuresHeight = 0;
    // The game that is over: the popup shows its score and stars (after the session's caption, "Stars"
    // or "Turn"), offers a continue only while it can
    // continue, and takes coins or an advert only for a continue it accepted.
    Ref<HostedGame> game;
    bool isClick = false;

    void UIReset();
    void Open() override;
    void Close() override;
    // Continue by advertisement.
    void Click_Continue();
    void Click_Continue_Coins();
    void Click_NoThanks();

    bool isOpen() const { return open; }
    // A continue was paid for (coins) or its advert is showing.
    bool isContinuing() const { return continuing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence ScoreRoutine();
    Sequence RecheckAds();
    void ShowAdsButton(bool value);
    // Shows the hint while neither continue is on offer, then stacks the rows.
    void ArrangeRows();
    void LockContinueButtons(bool locked);
    // True when the game accepted the continue.
    bool ContinueGame();
    bool GameCanContinue() const;
    void OnRewardedCompleted();
    void OnRewardedSkipped();

    bool open = false;
    bool continuing = false;
    bool watchingAd = false;
    CountUpText scoreCount;
    SequenceHandle scoreSequence, recheckSequence;
    Connection rewardedCompleted, rewardedSkipped;
};

}  // namespace quillet
