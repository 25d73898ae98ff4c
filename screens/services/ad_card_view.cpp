/*
 * Draws the test adverts and leaves their course to the ads network. Awake builds a hidden banner
 * and a hidden card and then attaches the view as the network's presenter, after which the
 * presenter methods show, update and hide them. The close button reports back to the network
 * instead of hiding the card itself.
 */
#include "screens/services/ad_card_view.h"

#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/services/ads_network.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "screens/common/screen_style.h"

#include <cmath>
#include <fmt/format.h>

namespace quillet {
namespace {
constexpr Color kCardBackground{0.08f, 0.07f, 0.16f, 0.97f};
constexpr Color kAccent{0.99f, 0.78f, 0.24f, 1};
}  // namespace

void AdCardView::Awake() {
    Build();
    // Attached only after Build, so a call from the network finds the card and banner in place.
    // The returned connection is kept in a member along with the view.
    presenting = AdsNetwork::Instance().AttachPresenter(*this);
}

void AdCardView::Build() {
    GameObject* root = &gameObject();

    Image* bannerImage = ui::MakeImage(root, "TestBanner", "banner_test");
    RectTransform& b = bannerImage->transform();
    b.SetAnchors({0, 0}, {1, 0});
    b.pivot = {0.5f, 0};
    // The anchors span the full width, so a width of 0 here means no difference from the parent.
    // With the pivot at the bottom, the banner fills the lowest BannerHeight units.
    b.sizeDelta = {0, BannerHeight};
    b.anchoredPosition = {0, 0};
    banner = &bannerImage->gameObject();
    banner->SetActive(false);

    Image* shade = ui::MakeImage(root, "TestAdvertCard", "", kCardBackground);
    shade->transform().StretchToParent();
    card = &shade->gameObject();

    Image* frame = ui::MakeImage(card.Get(), "Frame", "popup_bg", Color{0.18f, 0.16f, 0.32f, 1});
    frame->transform().sizeDelta = {860, 900};

    Text* title = ui::MakeText(&frame->gameObject(), "Title", tr("Test advert"), 84, Color::White());
    title->bold = true;
    title->transform().anchoredPosition = {0, 280};
    title->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    title->transform().sizeDelta = {800, 140};

    Text* kindText = ui::MakeText(&frame->gameObject(), "Kind", "", 44, Color{0.8f, 0.8f, 0.95f, 1});
    kindText->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    kindText->transform().sizeDelta = {800, 80};
    kindText->transform().anchoredPosition = {0, 170};
    kind = kindText;

    Image* video = ui::MakeImage(&frame->gameObject(), "Icon", "icon_video", kAccent);
    video->transform().sizeDelta = {220, 220};
    video->transform().anchoredPosition = {0, -10};

    Text* count = ui::MakeText(&frame->gameObject(), "Countdown", "", 56, kAccent);
    count->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    count->transform().sizeDelta = {800, 90};
    count->transform().anchoredPosition = {0, -220};
    countdown = count;

    Button* close = ui::MakeButton(&frame->gameObject(), "CloseAdButton", "button_round", "");
    close->transform().sizeDelta = {120, 120};
    close->transform().anchoredPosition = {370, 390};
    Image* cross = ui::MakeImage(&close->gameObject(), "Cross", "icon_close", style::Hex(style::TextDark));
    cross->transform().sizeDelta = {70, 70};
    // The cross lies on top of the button and would otherwise take the press meant for it.
    cross->raycastTarget = false;
    // Only the network is told. The card stays visible until HideCard is called.
    closeClicked = close->onClick.Subscribe(this, [] { AdsNetwork::Instance().CloseCard(); });

    card->SetActive(false);
}

void AdCardView::ShowCard(std::string_view placement, float seconds) {
    if (!card) return;
    // Brings the adverts in front of their siblings, such as a leaderboard that was opened
    // earlier.
    gameObject().SetAsLastSibling();
    kind->text = placement == "rewardedVideo" ? tr("Watch to the end for your reward") : tr("Closes by itself");
    // No countdown value is ever -1, so the call below writes the text even when this card starts
    // at the number the last one stopped at.
    shownSeconds = -1;
    UpdateCountdown(seconds);
    card->SetActive(true);
}

void AdCardView::UpdateCountdown(float secondsLeft) {
    // Rounds up so that a started second still counts: 4.2 shows 5 and 0.3 shows 1. Zero and
    // negative times give 0, which reads as done.
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    if (whole == shownSeconds || !countdown) return;  // re-lay the text only when the number changes
    shownSeconds = whole;
    countdown->text = whole > 0 ? Format(tr("Ends in {0}"), {std::to_string(whole)}) : tr("Done");
}

void AdCardView::HideCard() {
    if (card) card->SetActive(false);
}

// The requested position is ignored, as the banner has a single place at the bottom.
void AdCardView::ShowBanner(BannerPosition) {
    if (banner) banner->SetActive(true);
}

void AdCardView::HideBanner() {
    if (banner) banner->SetActive(false);
}

}  // namespace quillet
