/*
 * Puts a step back in the hosted game behind one button, free while the game has free undos and
 * for a rewarded advert after that. Every frame the button compares what the game offers with what
 * it last drew, and touches its parts only when the two differ. A click either undoes at once or
 * holds the clock and starts the advert; once the advert has been watched, the step back is owed,
 * and is taken right then or in a later frame.
 */
#include "screens/play/undo_button.h"

#include "core/contract/hosted_game.h"
#include "platform/engine/game_object.h"
#include "platform/engine/set_shown.h"
#include "platform/engine/world.h"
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
#include "screens/play/themed_hud.h"
#include "shell/ads/ad_manager.h"
#include "shell/overlay_port.h"

#include <string>

namespace quillet {

namespace {
constexpr float ToastSeconds = 1.5f;
}  // namespace

HostedGame* UndoButton::Game() {
    CtrUI* ui = CtrUI::instance();
    return ui ? ui->game.Get() : nullptr;
}

void UndoButton::Update() {
    // The owed step comes before the look is read, so the badge and the dimming of this same frame
    // already show its result.
    TakeOwedUndo();
    const HostedGame* game = Game();
    Look look;
    look.offered = game && game->OffersUndo();
    look.possible = look.offered && !WatchingAdvert() && game->CanUndo();
    look.freeUndos = look.offered ? game->FreeUndos() : 0;
    // shown starts out empty, and an empty optional differs from any Look, so the first frame
    // draws the button.
    if (shown != look) Show(look);
}

void UndoButton::Show(const Look& look) {
    shown = look;
    SetShown(face, look.offered);
    if (button) button->SetInteractable(look.possible);
    if (group) group->alpha = look.possible ? 1 : DisabledAlpha;
    SetShown(countBadge, look.freeUndos > 0);
    SetShown(advertBadge, look.freeUndos <= 0);
    if (count) count->text = std::to_string(look.freeUndos);
}

void UndoButton::Click() {
    HostedGame* game = Game();
    // Checked again although a dimmed button takes no click: Click is public, and the game may
    // have changed since the last Update.
    if (!game || WatchingAdvert() || !game->CanUndo()) return;
    if (game->FreeUndos() > 0) {
        game->Undo(false);
        return;
    }
    ADManager* ads = ADManager::Instance();
    if (!ads || !ads->IsRewardedReady()) {
        if (OverlayPort* overlay = CurrentOverlay()) overlay->SetToast(tr("No video right now"), ToastSeconds);
        return;
    }
    advertFor = game;
    // The game is noted and the clock held before the advert starts, so an ending reported from
    // inside the call would find both set.
    advertHold.Hold();
    // The callback keeps a Ref, so an advert that outlives the button ends without effect.
    ads->ShowRewardedVideo([self = Ref<UndoButton>(this)](ShowResult result) {
        if (UndoButton* undo = self.Get()) undo->AdvertEnded(result == ShowResult::Finished);
    });
}

void UndoButton::AdvertEnded(bool watched) {
    // The clock runs again first: the game takes a step back only while it takes input.
    advertHold.Release();
    HostedGame* game = advertFor.Get();
    advertFor.Reset();
    if (!watched || !game) return;
    undoOwed = game;
    TakeOwedUndo();
}

void UndoButton::TakeOwedUndo() {
    HostedGame* game = undoOwed.Get();
    // While the game cannot step back the debt stays, and Update tries again in the next frame.
    if (!game || !game->CanUndo()) return;
    // Cleared before the step, so one advert pays for one undo.
    undoOwed.Reset();
    game->Undo(true);
}

GameObject* BuildUndoButton(GameObject* bar, Vector2 position, const std::optional<HudColors>& own) {
    using namespace style::anchor;
    constexpr float Side = 120;
    constexpr float BadgeSide = 50;
    GameObject* holder = screen::Box(bar, "UndoSlot", TopLeft, position, {Side, Side});
    auto* undo = holder->AddComponent<UndoButton>();

    Button* button = screen::IconButton(holder, "UndoButton", "icon_undo", style::Blue, Centre, {0, 0}, Side);
    themed::RoundButton(button->gameObject(), own);
    undo->face = &button->gameObject();
    undo->button = button;
    // The badges are children of this object, so one alpha dims the face and its badge together.
    undo->group = button->gameObject().AddComponent<CanvasGroup>();
    screen::OnClick(button, undo, [undo] { undo->Click(); });

    // The badge sits on the button's upper-right edge, in the icon's colour with the face's colour on it.
    const Vector2 badgeAt{Side / 2 - BadgeSide / 2 + 6, Side / 2 - BadgeSide / 2 + 6};
    // badgeAt is 60 - 25 + 6 = 41 on both axes, so the badge reaches 66 from the centre, 6 past
    // the button's edge.
    Image* countPlate = screen::Picture(&button->gameObject(), "UndoCount", "button_round", Color::White(), Centre,
                                        badgeAt, {BadgeSide, BadgeSide});
    themed::Ink(*countPlate, 1, own);
    Text* count = screen::Label(&countPlate->gameObject(), "Value", "1", style::CaptionSize - 4, Color::White(), Centre,
                                {0, 1}, {BadgeSide - 8, BadgeSide - 8});
    count->bold = true;
    themed::Plate(*count, own);
    undo->countBadge = &countPlate->gameObject();
    undo->count = count;

    Image* advertPlate = screen::Picture(&button->gameObject(), "UndoAdvert", "button_round", Color::White(), Centre,
                                         badgeAt, {BadgeSide, BadgeSide});
    themed::Ink(*advertPlate, 1, own);
    Image* video = screen::Picture(&advertPlate->gameObject(), "Icon", "icon_video", Color::White(), Centre, {0, 0},
                                   {BadgeSide * 0.62f, BadgeSide * 0.62f});
    themed::Plate(*video, own);
    undo->advertBadge = &advertPlate->gameObject();
    return holder;
}

}  // namespace quillet
