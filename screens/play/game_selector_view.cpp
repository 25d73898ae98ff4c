#include "screens/play/game_selector_view.h"

#include "core/hosting/game_preset.h"
#include "core/hosting/game_selector.h"
#include "core/hud/monetize_button.h"
#include "core/hud/price_label.h"
#include "core/hud/progress_counter.h"
#include "core/hud/restart_button.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/play/themed_hud.h"
#include "screens/play/top_bar_layout.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillet {
namespace {

using namespace style::anchor;
using screen::Box;
using screen::Label;
using screen::Picture;

using style::Hex;

constexpr float ArrowSide = 110;
constexpr float ArrowInset = 62;  // centre of an arrow from its edge of the canvas
constexpr float DotSide = 26;
constexpr float DotGap = 20;
constexpr float DotsMaxWidth = 320;  // the top bar's room between the restart button and the rank
constexpr float DotsMinGap = 8;

void BuildArrows(GameObject* canvas, GameSelector& selector) {
    GameObject* navigation = screen::Fill(themed::Column(canvas, "NavigationColumn"), "Navigation");
    selector.navigation = navigation;
    selector.previous = screen::IconButton(navigation, "PreviousGameButton", "arrow_left", style::Well, Left,
                                           {ArrowInset, 0}, ArrowSide);
    selector.next = screen::IconButton(navigation, "NextGameButton", "arrow_right", style::Well, {1, 0.5f},
                                       {-ArrowInset, 0}, ArrowSide);
    themed::RoundButton(selector.previous->gameObject());
    themed::RoundButton(selector.next->gameObject());
}

// One dot per preset, the current one lit; they show where the shown game sits in the list.
void BuildDots(GameObject* canvas, GameSelector& selector, std::size_t count) {
    // Many games draw their dots closer and smaller, so the row keeps to its room.
    const float pitch = count > 0 ? std::min(DotSide + DotGap, DotsMaxWidth / static_cast<float>(count)) : 0;
    const float side = std::min(DotSide, pitch - DotsMinGap);
    const float width = static_cast<float>(count) * pitch;
    // In the top bar, between the restart button and the rank, over the token balance.
    // Straight on the game's backdrop, in its ink, which covers the screen also when the game is shrunk.
    GameObject* row = Box(canvas, "GameDots", Top, {top_bar::MiddleX, top_bar::DotsY}, {width, side});
    for (std::size_t i = 0; i < count; ++i) {
        const float x = -width / 2 + pitch * (static_cast<float>(i) + 0.5f);
        Image* off = Picture(row, fmt::format("GameDot{}", i), "circle", Color::White(), Centre, {x, 0}, {side, side});
        themed::Ink(*off, 0.3f);
        Image* on = Picture(&off->gameObject(), "On", "circle", Color::White(), Centre, {0, 0}, {side, side});
        themed::Ink(*on);
        auto* toggle = off->gameObject().AddComponent<Toggle>();
        toggle->graphic = on;
        toggle->SetInteractable(false);  // a dot shows; the arrows switch
        selector.toggles.emplace_back(toggle);
    }
}

// A locked game's store card under its preview: a lock and what it costs, the one button that
// applies (unlock with tokens, watch an advert, or earn tokens by one when they fall short) and the
// tokens the player has, as the theme picker's locked tiles show a lock and the price.
constexpr Vector2 CardSize{860, 320};
constexpr float CardBottom = 30;   // clear of the canvas edge and of the tray of a game at its middle size
constexpr float ButtonSide = 120;  // the unlock button's height
constexpr Vector2 UnlockButtonSize{600, ButtonSide};

// A button of the card with an icon before its label.
Button* CardButton(GameObject* card, const char* name, std::string label, std::string_view fill, const char* icon) {
    Button* button = screen::TextButton(card, name, label, fill, Centre, {0, -5}, UnlockButtonSize);
    if (!icon) return button;
    Picture(&button->gameObject(), "Icon", icon, style::LabelOn(fill), Left, {80, 6}, {76, 76});
    if (Text* text = screen::ButtonLabel(button)) text->transform().anchoredPosition.x = 40;
    return button;
}

void BuildUnlock(GameObject* canvas, GameSelector& selector) {
    GameObject* card = Box(canvas, "GameUnlockCard", Bottom, {0, CardBottom + CardSize.y / 2}, CardSize);
    screen::Sheet(card, "Sheet", {0, 0}, CardSize);

    // The lock and the price still to pay: tokens, or adverts still to watch.
    GameObject* price = Box(card, "GamePrice", Top, {0, -52}, {760, 80});
    Picture(price, "Lock", "icon_lock", Hex(style::TextLight), Left, {36, 0}, {64, 64});
    Label(price, "Caption", tr("UNLOCK FOR"), style::BodySize, Hex(style::TextLight), Left, {100 + 170, 0}, {340, 70},
          TextAnchor::MiddleLeft)
        ->bold = true;
    auto* label = card->AddComponent<PriceLabel>();  // the selector shows the price, and so the card
    label->coinIcon = &Picture(price, "CoinIcon", "token", Color::White(), Centre, {150, 0}, {64, 64})->gameObject();
    label->adsIcon = &Picture(price, "AdsIcon", "icon_video", Hex(style::Gold), Centre, {150, 0}, {64, 64})->gameObject();
    Text* value = Label(price, "Value", "0", style::HeadingSize, Hex(style::Gold), Centre, {290, 0}, {200, 76},
                        TextAnchor::MiddleLeft);
    value->bold = true;
    label->priceText = value;

    GameObject* unlock = Box(card, "GameUnlock", Centre, {0, 0}, CardSize);
    auto* monetize = unlock->AddComponent<MonetizeButton>();
    monetize->buy = CardButton(unlock, "UnlockBuyButton", tr("UNLOCK"), style::Gold, nullptr);
    monetize->watchAds = CardButton(unlock, "UnlockWatchButton", tr("WATCH AD"), style::Pink, "icon_video");
    monetize->getCoins = CardButton(unlock, "UnlockCoinsButton",
                                    Format(tr("+{0} TOKENS"), {std::to_string(MonetizeButton::AdsReward)}), style::Blue,
                                    "icon_video");
    monetize->loading =
        &Picture(unlock, "Loading", "spinner", Hex(style::TextLight), Centre, {0, -5}, {100, 100})->gameObject();

    // The tokens the player has, beside what the game costs.
    GameObject* owned = Box(card, "TokensOwned", Bottom, {0, 42}, {500, 56});
    Label(owned, "Caption", tr("YOU HAVE"), style::CaptionSize, Hex(style::TextMuted), Centre, {-90, 0}, {240, 50},
          TextAnchor::MiddleRight);
    Picture(owned, "Icon", "token", Color::White(), Centre, {60, 0}, {50, 50});
    Text* balance = Label(owned, "Value", "0", style::BodySize, Hex(style::Teal), Centre, {180, 0}, {180, 56},
                          TextAnchor::MiddleLeft);
    balance->bold = true;
    balance->gameObject().AddComponent<CoinsCounter>();

    card->SetActive(false);
    unlock->SetActive(false);
    selector.priceLabel = label;
    selector.monetizeButton = monetize;
}

void BuildGameOverPanel(GameObject* canvas, GameSelector& selector) {
    GameObject* panel = Box(canvas, "GameOverPanel", Centre, {0, 0}, {760, 800});
    screen::Sheet(panel, "Sheet", {0, 0}, {760, 800});
    Label(panel, "Title", tr("GAME OVER"), style::TitleSize, Hex(style::Pink), Centre, {0, 290}, {680, 100})->bold = true;
    Text* daily = Label(panel, "DailyLine", "", style::CaptionSize, Hex(style::Gold), Centre, {0, 215}, {680, 50});
    daily->bold = true;
    daily->gameObject().SetActive(false);
    selector.gameOverDaily = daily;
    Label(panel, "ScoreCaption", tr("SCORE"), style::CaptionSize, Hex(style::TextMuted), Centre, {0, 150}, {400, 50});
    Text* score = Label(panel, "Score", "0", style::NumberSize, Color::White(), Centre, {0, 70}, {680, 130});
    score->bold = true;
    selector.gameOverScore = score;
    Label(panel, "BestCaption", tr("BEST"), style::CaptionSize, Hex(style::TextMuted), Centre, {0, -40}, {400, 50});
    Text* best = Label(panel, "Best", "0", style::HeadingSize, Hex(style::Gold), Centre, {0, -100}, {600, 80});
    best->bold = true;
    selector.gameOverBest = best;
    Button* again = screen::TextButton(panel, "GameOverRestartButton", tr("PLAY AGAIN"), style::Green, Centre, {0, -250},
                                       {520, 150});
    again->gameObject().AddComponent<RestartButton>();
    panel->SetActive(false);
    selector.gameOver = panel;
}

// At the bar's right edge under the rank, beyond the next pieces a game's score row may end in: the
// daily challenge of the shown game, lit while it is on.
void BuildDailyToggle(GameObject* topBar, GameSelector& selector) {
    // A round button with the calendar, like the undo and hint buttons beside the board.
    constexpr Vector2 Size{110, 110};
    constexpr Vector2 IconSize{58, 58};
    GameObject* root = Box(topBar, "DailyToggle", TopRight, top_bar::DailyAt, Size);
    Image* plate = Picture(root, "Plate", "button_round", Color::White(), Centre, {0, 0}, Size);
    themed::Plate(*plate);
    themed::Ink(*Picture(root, "Icon", "icon_calendar", Color::White(), Centre, {0, 0}, IconSize));
    Image* on = Picture(root, "On", "button_round", Hex(style::Gold), Centre, {0, 0}, Size);
    Picture(&on->gameObject(), "Icon", "icon_calendar", style::LabelOn(style::Gold), Centre, {0, 0}, IconSize);
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = plate;
    selector.dailyToggle = toggle;
    selector.dailyLit = &on->gameObject();
}

}  // namespace

GameSelector* BuildGameSelector(GameObject* canvas, GameObject* topBar) {
    GameObject* root = CreateObject("GameSelector", canvas);
    root->SetActive(false);
    root->transform().StretchToParent();

    // The games are built here; the field triggers scale this frame, the camera the game's board.
    GameObject* frame = screen::Fill(root, "GameFrame");
    PresetGameHost::AddFieldAnimator(*frame);

    auto* selector = root->AddComponent<GameSelector>();
    selector->gamePresets = LoadGamePresets();
    selector->gameParent = frame;

    // Over the game: every touch meant for a locked or finished game lands here. It dims the game to
    // a preview that recedes behind the controls over it (the arrows, the store card, the panel).
    Image* blocker = Picture(root, "FieldBlocker", "", Color{0, 0, 0, 0.5f}, Centre, {0, 0}, {0, 0}, true);
    blocker->transform().StretchToParent();
    blocker->gameObject().SetActive(false);
    selector->fieldBlocker = &blocker->gameObject();

    BuildUnlock(root, *selector);
    BuildGameOverPanel(root, *selector);
    BuildArrows(root, *selector);
    BuildDots(root, *selector, selector->gamePresets.size());

    BuildDailyToggle(topBar, *selector);

    Button* restart = screen::IconButton(topBar, "RestartButton", "icon_replay", style::Green, TopLeft,
                                         {415, -style::TopBarHeight / 2}, 130);
    themed::RoundButton(restart->gameObject());
    restart->gameObject().AddComponent<RestartButton>();
    selector->restartButton = &restart->gameObject();

    root->SetActive(true);
    return selector;
}

}  // namespace quillet
