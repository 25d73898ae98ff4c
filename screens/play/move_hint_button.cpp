/*
 * Runs a hint from the button press to the board. Update decides each frame whether the button
 * shows, whether it can be pressed and which badge it wears. Click either shows a hint and charges
 * for it, or starts a rewarded advert whose result comes back through AdvertEnded to ShowOwedHint.
 * Both ways end in ShowHint, which has the game plan a move and passes it to the overlay. The
 * builder at the end creates the objects and fills the references the component works through.
 */
#include "screens/play/move_hint_button.h"

#include "core/contract/hosted_game.h"
#include "core/state/user_progress.h"
#include "core/util/utility.h"
#include "platform/engine/game_object.h"
#include "platform/engine/set_shown.h"
#include "platform/i18n/translate.h"
#include "platform/services/ads_types.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/move_hint_overlay.h"
#include "screens/play/themed_hud.h"
#include "shell/ads/ad_manager.h"
#include "shell/overlay_port.h"
#include "shell/sound/sound_list.h"
#include "shell/sound/sound_manager.h"

namespace quillet {
namespace {

constexpr float ToastSeconds = 1.5f;

// Takes the untranslated text, which callers mark with N_, and translates it on showing. Without a
// current overlay the message is dropped.
void Toast(const char* text) {
    if (OverlayPort* port = CurrentOverlay()) port->SetToast(tr(text), ToastSeconds);
}

}  // namespace

// Looked up afresh on each call, so the button follows whichever game CtrUI holds now; null while
// there is none.
HostedGame* MoveHintButton::Game() {
    CtrUI* ui = CtrUI::instance();
    return ui ? ui->game.Get() : nullptr;
}

// A hint already on the board blocks another, so a second press cannot charge twice for the same
// move.
bool MoveHintButton::CanHint() const {
    const HostedGame* game = Game();
    const MoveHintOverlay* shown = overlay.Get();
    return game && game->OffersMoveHints() && !watchingAdvert && game->AcceptsInput() && game->WaitsForMove() &&
           !(shown && shown->IsShown());
}

void MoveHintButton::Update() {
    const HostedGame* game = Game();
    const bool offered = game && game->OffersMoveHints();
    SetShown(face, offered);
    if (!offered) return;
    // Before CanHint, so a hint shown here already disables the button in this frame.
    ShowOwedHint();
    const bool possible = CanHint();
    if (Button* b = button.Get(); b && b->interactable() != possible) b->SetInteractable(possible);
    if (CanvasGroup* g = group.Get()) g->alpha = possible ? 1.0f : DisabledAlpha;
    // The same comparison as in Click, so the badge matches what a press will do: 25 tokens show
    // the price, 24 the video mark.
    const bool affordable = UserProgress::Current().Coins() >= Price;
    SetShown(priceBadge, affordable);
    SetShown(advertBadge, !affordable);
}

bool MoveHintButton::ShowHint() {
    HostedGame* game = Game();
    MoveHintOverlay* shown = overlay.Get();
    if (!game || !shown) return false;
    const std::optional<MoveHint> hint = game->PlanMoveHint();
    if (!hint) return false;
    shown->Show(*game, *hint);
    return true;
}

void MoveHintButton::Click() {
    // The button's look dates from the last Update, so the state is checked again at the press.
    if (!CanHint()) return;
    PlaySoundEffect(SoundList::sound_common_btn_in);
    UserProgress& progress = UserProgress::Current();
    if (progress.Coins() >= Price) {
        // Paid only for a hint that was shown.
        if (ShowHint())
            progress.SetCoins(progress.Coins() - Price);
        else
            Toast(N_("No move to hint"));
        // Enough tokens never lead on to the advert, even when the game had no move to show.
        return;
    }
    ADManager* ads = ADManager::Instance();
    if (!ads || !ads->IsRewardedReady()) {
        Toast(N_("Not enough tokens for a hint"));
        return;
    }
    // Both are set before the advert starts: were the callback to run inside the call, setting
    // them afterwards would leave the game paused and the button disabled.
    watchingAdvert = true;
    advertPause.Set(true);
    // Holds a Ref rather than a bare pointer, as the button may be gone by the time the advert
    // ends.
    ads->ShowRewardedVideo([self = Ref<MoveHintButton>(this)](ShowResult result) {
        if (MoveHintButton* hint = self.Get()) hint->AdvertEnded(result == ShowResult::Finished);
    });
}

void MoveHintButton::AdvertEnded(bool watched) {
    watchingAdvert = false;
    // Lifted before ShowOwedHint, which needs a game that accepts input, and lifted for an
    // unfinished advert too.
    advertPause.Set(false);
    if (!watched) return;
    // The board may have moved on while the advert ran: the hint is planned for the board as it is now,
    // or, while the game cannot take a move (paused meanwhile), once it can.
    hintOwed = true;
    // Tries at once; if the game is not ready, Update tries again each frame.
    ShowOwedHint();
}

void MoveHintButton::ShowOwedHint() {
    const HostedGame* game = Game();
    if (!hintOwed || !game || !game->AcceptsInput() || !game->WaitsForMove()) return;
    // Cleared even if no hint comes of it, or the toast would return every frame.
    hintOwed = false;
    if (!ShowHint()) Toast(N_("No move to hint"));
}

GameObject* BuildMoveHintButton(GameObject* bar, GameObject* canvas, Vector2 position,
                                const std::optional<HudColors>& own) {
    using namespace style::anchor;
    constexpr float Side = 120;
    constexpr Vector2 BadgeSize{84, 42};

    // The marks go over the board, under the bar and the popups built after it.
    GameObject* layer = screen::Fill(canvas, "MoveHintOverlay");
    auto* overlay = layer->AddComponent<MoveHintOverlay>();

    // The component sits on this holder, outside the face it hides, so hiding the face leaves the
    // component's own object alone.
    GameObject* holder = screen::Box(bar, "MoveHintSlot", TopLeft, position, {Side, Side});
    auto* hint = holder->AddComponent<MoveHintButton>();
    hint->overlay = overlay;

    Button* button = screen::IconButton(holder, "MoveHintButton", "icon_move_hint", style::Blue, Centre, {0, 0}, Side);
    themed::RoundButton(button->gameObject(), own);
    hint->face = &button->gameObject();
    hint->button = button;
    hint->group = button->gameObject().AddComponent<CanvasGroup>();
    screen::OnClick(button, hint, [hint] { hint->Click(); });

    // The badge hangs on the button's lower edge, in the icon's colour with the face's colour on it.
    const Vector2 badgeAt{0, -Side / 2 + 4};
    // With Side 120 the badge's centre is at -56, so its 42 points run from -35 to -77, 17 of them
    // below the button's edge at -60.
    Image* pricePlate = screen::Picture(&button->gameObject(), "MoveHintPrice", "panel", Color::White(), Centre, badgeAt,
                                        BadgeSize);
    themed::Ink(*pricePlate, 1, own);
    screen::Picture(&pricePlate->gameObject(), "Token", "token", Color::White(), {0, 0.5f}, {20, 0}, {32, 32});
    Text* price = screen::Label(&pricePlate->gameObject(), "Value", Utility::ChangeThousandsSeparator(MoveHintButton::Price),
                                style::CaptionSize - 6, Color::White(), {1, 0.5f}, {-26, 0}, {44, 34});
    price->bold = true;
    themed::Plate(*price, own);
    hint->priceBadge = &pricePlate->gameObject();

    // Shares the price plate's place, since Update shows just one of the two at a time.
    Image* advertPlate = screen::Picture(&button->gameObject(), "MoveHintAdvert", "panel", Color::White(), Centre,
                                         badgeAt, BadgeSize);
    themed::Ink(*advertPlate, 1, own);
    Image* video = screen::Picture(&advertPlate->gameObject(), "Icon", "icon_video", Color::White(), Centre, {0, 0},
                                   {34, 34});
    themed::Plate(*video, own);
    hint->advertBadge = &advertPlate->gameObject();
    return holder;
}

}  // namespace quillet
