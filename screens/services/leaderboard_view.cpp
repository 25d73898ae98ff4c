/*
 * Shows the player's best reported score on a full-screen panel and creates the overlay canvas
 * that carries it together with the adverts. CreateServiceOverlays adds one view for each service,
 * and each view attaches itself as presenter when it wakes. From then on the game services open
 * the leaderboard through ShowLeaderboard, and its OK button only hides it, ready for the next
 * time.
 */
#include "screens/services/leaderboard_view.h"

#include "platform/engine/world.h"
#include "core/util/utility.h"
#include "platform/i18n/translate.h"
#include "platform/services/game_services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/services/ad_card_view.h"

#include <fmt/format.h>

namespace quillet {

void LeaderboardView::Awake() {
    Image* shade = ui::MakeImage(&gameObject(), "LeaderboardScreen", "", Color{0.05f, 0.05f, 0.12f, 0.92f});
    shade->transform().StretchToParent();
    screen = &shade->gameObject();

    Image* frame = ui::MakeImage(screen.Get(), "Frame", "popup_bg", Color{0.2f, 0.2f, 0.38f, 1});
    frame->transform().sizeDelta = {860, 760};
    Image* trophy = ui::MakeImage(&frame->gameObject(), "Trophy", "icon_trophy", Color{0.99f, 0.78f, 0.24f, 1});
    trophy->transform().sizeDelta = {200, 200};
    trophy->transform().anchoredPosition = {0, 170};

    Text* title = ui::MakeText(&frame->gameObject(), "Title", tr("HIGH SCORES"), 72, Color::White());
    title->bold = true;
    title->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    title->transform().sizeDelta = {800, 110};
    title->transform().anchoredPosition = {0, 0};

    Text* score = ui::MakeText(&frame->gameObject(), "Best", "", 52, Color{0.85f, 0.85f, 1, 1});
    score->transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    score->transform().sizeDelta = {800, 90};
    score->transform().anchoredPosition = {0, -110};
    best = score;

    Button* close = screen::TextButton(&frame->gameObject(), "CloseLeaderboardButton", tr("OK"), style::Green,
                                       {0.5f, 0.5f}, {0, -270}, {360, 130});
    closeClicked = close->onClick.Subscribe(this, [this] {
        if (screen) screen->SetActive(false);
    });

    screen->SetActive(false);
    // Comes last, so the screen and its score text exist before the game services can ask for
    // them.
    presenting = GameServices::Instance().AttachPresenter(*this);
}

// The board's name is not used, so the title reads the same for every board.
void LeaderboardView::ShowLeaderboard(std::string_view, std::optional<std::int64_t> bestScore) {
    if (!screen) return;
    // A missing score differs from a score of 0, which is shown as a best of 0.
    best->text = bestScore ? Format(tr("Your best: {0}"), {Utility::ChangeThousandsSeparator(*bestScore)}) : tr("No score reported yet");
    gameObject().SetAsLastSibling();
    screen->SetActive(true);
}

void CreateServiceOverlays() {
    // A second call finds the canvas by its name and leaves it as it is, so the presenters are not
    // attached twice.
    if (Find("ServiceOverlays")) return;
    GameObject* root = ui::CreateCanvas("ServiceOverlays", 1000);
    // Keeps the canvas across scene changes, and with it the attached views.
    DontDestroyOnLoad(root);
    GameObject* board = CreateObject("Leaderboard", root);
    board->transform().StretchToParent();
    board->AddComponent<LeaderboardView>();
    GameObject* ads = CreateObject("Ads", root);
    ads->transform().StretchToParent();
    ads->AddComponent<AdCardView>();
}

}  // namespace quillet
