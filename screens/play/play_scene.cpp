#include "screens/play/play_scene.h"

#include "core/hosting/game_announcer.h"
#include "core/hosting/game_host.h"
#include "core/hosting/game_selector.h"
#include "core/contract/hosted_game.h"
#include "core/hud/progress_counter.h"
#include "core/themes/set_theme_background.h"
#include "core/themes/theme_picker_templates.h"
#include "games/hosted_games.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/common/audio_bar.h"
#include "screens/common/menu_focus.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/settings_rows.h"
#include "screens/common/switch.h"
#include "screens/play/ctr_ui.h"
#include "screens/play/play_games.h"
#include "screens/play/game_camera.h"
#include "screens/play/game_selector_view.h"
#include "screens/play/move_hint_button.h"
#include "screens/play/popup_continue.h"
#include "screens/play/popup_hint.h"
#include "screens/play/popup_pause.h"
#include "screens/play/themed_hud.h"
#include "screens/play/top_bar_layout.h"
#include "screens/play/undo_button.h"
#include "screens/services/ad_card_view.h"
#include "shell/ads/placement_id.h"
#include "shell/flow/play_manager.h"
#include "shell/flow/scene_backdrop.h"
#include "profile/game_data.h"

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;


using style::Hex;

// `own`: the colours of a hosted game that draws its own screen (no theme picker then), else empty.
GameObject* BuildTopBar(GameObject* canvas, CtrUI& ui, const std::optional<HudColors>& own) {
    // Over the board's column, whatever the window's shape.
    GameObject* bar = CreateObject("TopBar", themed::Column(canvas, "TopBarColumn"));
    RectTransform& rect = bar->transform();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, style::TopBarHeight};
    const float y = -style::TopBarHeight / 2;

    Button* pause = screen::IconButton(bar, "PauseButton", "icon_pause", style::Blue, TopLeft, {105, y}, 130);
    themed::RoundButton(pause->gameObject(), own);
    screen::OnClick(pause, &ui, [&ui] { ui.Click_Pause(); });

    // The themes are the puzzle games': a game with a screen of its own offers no picker.
    if (GameObject* palette = own ? nullptr : BuildThemePaletteButton(bar)) {
        RectTransform& p = palette->transform();
        p.SetAnchor(TopLeft);
        p.anchoredPosition = {260, y};
        p.sizeDelta = {130, 130};
        themed::RoundButton(*palette);
        ui.themePalette = palette;
    }

    // The puzzle tokens the player has, which pay for continues and unlock games and themes.
    GameObject* tokens = Box(bar, "Tokens", Top, {top_bar::MiddleX, top_bar::TokensY}, top_bar::TokensSize);
    themed::Plate(*Picture(tokens, "Plate", "panel", Color::White(), Centre, {0, 0}, top_bar::TokensSize), own);
    const float iconSide = top_bar::TokensSize.y - 16;
    Picture(tokens, "Icon", "token", Color::White(), Left, {16 + iconSide / 2, 0}, {iconSide, iconSide});
    const float valueLeft = 16 + iconSide + 14;
    Text* balance = Label(tokens, "TokensValue", "0", style::BodySize, Color::White(), Left,
                          {valueLeft + (top_bar::TokensSize.x - valueLeft - 16) / 2, 0},
                          {top_bar::TokensSize.x - valueLeft - 16, top_bar::TokensSize.y - 12});
    balance->bold = true;
    themed::Ink(*balance, 1, own);
    balance->gameObject().AddComponent<CoinsCounter>();
    ui.tokens = tokens;

    // A plate like the buttons', so the rank reads on a light theme and on a dark one.
    themed::Plate(*Picture(bar, "RankPlate", "panel", Color::White(), TopRight, {-150, y}, {250, 130}), own);
    themed::Ink(*Label(bar, "RankCaption", tr("RANK"), style::CaptionSize, Color::White(), TopRight, {-150, y + 30},
                       {220, 44}),
                1, own);
    Text* rank = Label(bar, "Rank", "-", style::HeadingSize, Color::White(), TopRight, {-150, y - 18}, {230, 66});
    rank->bold = true;
    themed::Ink(*rank, 1, own);
    ui.textRank = rank;

    BuildUndoButton(bar, top_bar::UndoAt, own);
    BuildMoveHintButton(bar, canvas, top_bar::MoveHintAt, own);
    return bar;
}

// One volume row: the icon with its muted mark, then the bar.
AudioBar* VolumeRow(GameObject* parent, const char* name, const char* icon, AudioBar::SliderType type, float y) {
    return screen::VolumeRow(parent, name, icon, type, {.anchor = Centre, .position = {0, y}});
}

// Returns the picture in the button's "Icon" child, not the button's own background. The child
// must exist under that name, as the result of Find is used without a check.
Image* ArrowButton(GameObject* parent, const char* name, const char* art, float x, PopupPause& popup, bool right) {
    Button* button = screen::IconButton(parent, name, art, style::Well, Centre, {x, 0}, 110);
    screen::OnClick(button, &popup, [&popup, right] {
        if (right)
            popup.Click_Music_Right_Arrow();
        else
            popup.Click_Music_Left_Arrow();
    });
    return button->gameObject().Find("Icon")->GetComponent<Image>();
}

PopupPause* BuildPausePopup(GameObject* canvas) {
    GameObject* root = screen::Fill(canvas, "PopupPause");
    auto* group = root->AddComponent<CanvasGroup>();
    auto* popup = root->AddComponent<PopupPause>();
    popup->canvasGroup = group;
    screen::Dimmer(root, "Dim", 0.75f);
    screen::Sheet(root, "Sheet", {0, -60}, {860, 1420});

    Label(root, "Title", tr("PAUSED"), style::TitleSize, Hex(style::TextLight), Centre, {0, 555}, {600, 100})->bold = true;
    Label(root, "BestCaption", tr("BEST SCORE"), style::CaptionSize, Hex(style::TextMuted), Centre, {0, 450}, {500, 50});
    Text* best = Label(root, "Best", "0", 90, Hex(style::Gold), Centre, {0, 375}, {600, 100});
    best->bold = true;
    popup->textBest = best;

    VolumeRow(root, "MusicRow", "icon_music", AudioBar::SliderType::Music, 240)->onMusicOnOff =
        [popup = Ref<PopupPause>(popup)](bool musicOn) {
            if (PopupPause* pause = popup.Get()) pause->SetMusicOnOff(musicOn);
        };
    VolumeRow(root, "SoundRow", "icon_sound", AudioBar::SliderType::Effect, 130);

    GameObject* music = Box(root, "MusicChoice", Centre, {0, 10}, {640, 120});
    auto* musicGroup = music->AddComponent<CanvasGroup>();
    popup->musicGroup = musicGroup;
    popup->imageArrowL = ArrowButton(music, "MusicLeftButton", "arrow_left", -250, *popup, false);
    popup->imageArrowR = ArrowButton(music, "MusicRightButton", "arrow_right", 250, *popup, true);
    Text* track = Label(music, "Track", PopupPause::MusicText(0), style::HeadingSize, Hex(style::TextLight), Centre, {0, 0},
                        {360, 90});
    track->bold = true;
    popup->textMusic = track;

    // Vibration: icon, caption and the switch, as on the home settings sheet.
    GameObject* hapticRow = Box(root, "VibrationRow", Centre, {0, -110}, {640, 110});
    Image* hapticIcon = Picture(hapticRow, "Icon", "icon_vibration", Color::White(), {0, 0.5f}, {45, 0}, {90, 90});
    Label(hapticRow, "Caption", tr("VIBRATION"), style::BodySize, Hex(style::TextLight), {0, 0.5f}, {290, 0}, {330, 60},
          TextAnchor::MiddleLeft);
    popup->buttonSwitch = screen::SwitchTrack(hapticRow, {1, 0.5f}, {-90, 0});
    popup->buttonSwitch->icon = hapticIcon;
    popup->switchRow = hapticRow;

    Button* resume = screen::TextButton(root, "PauseResumeButton", tr("RESUME"), style::Green, Centre, {0, -285}, {620, 160});
    screen::OnClick(resume, popup, [popup] { popup->Close(); });
    Button* again = screen::TextButton(root, "PauseAgainButton", tr("NEW GAME"), style::Blue, Centre, {-180, -470}, {340, 140});
    screen::OnClick(again, popup, [popup] { popup->Click_Again(); });
    Button* home = screen::TextButton(root, "PauseHomeButton", tr("HOME"), style::Violet, Centre, {180, -470}, {340, 140});
    // The pair reads as one row: the same type size in both.
    for (Button* pair : {again, home})
        if (Text* label = screen::ButtonLabel(pair)) label->fontSize = label->resizeTextMaxSize = 44;
    screen::OnClick(home, popup, [popup] { popup->Click_Home(); });

    // The current game's hint again, over the pause popup; closing it comes back here.
    Button* howTo = screen::TextButton(root, "PauseHintButton", tr("HOW TO PLAY"), style::Teal, Centre, {0, -640},
                                       {440, 110});
    screen::OnClick(howTo, popup, [] {
        CtrUI* ui = CtrUI::instance();
        const HostedGame* hosted = ui ? ui->game.Get() : nullptr;
        const GameHint* hint = hosted ? FindGameHint(hosted->GameId()) : nullptr;
        if (PopupHint* card = ui ? ui->_PopupHint.Get() : nullptr; card && hint) card->Show(*hint);
    });
    root->SetActive(false);
    return popup;
}

// The how-to-play card: the title, the game's picture of its move with the hand that shows the
// gesture, the lines, the button.
PopupHint* BuildHintPopup(GameObject* canvas) {
    GameObject* root = screen::Fill(canvas, "PopupHint");
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;
    auto* popup = root->AddComponent<PopupHint>();
    popup->canvasGroup = group;
    screen::Dimmer(root, "Dim", 0.75f);
    screen::Sheet(root, "Sheet", {0, 0}, {860, 900});
    Label(root, "Title", tr("HOW TO PLAY"), style::TitleSize, Hex(style::TextLight), Centre, {0, 345}, {700, 100})->bold = true;

    GameObject* picture = Box(root, "Picture", Centre, {0, 130}, {520, 240});
    Picture(picture, "Well", "panel", Hex(style::Well), Centre, {0, 0}, {520, 240});
    popup->defaultBrick = &Picture(picture, "Brick", "brick", Hex(style::Violet), Centre, {0, 0}, {130, 130})->gameObject();
    popup->stage = Box(picture, "Stage", Centre, {0, 0}, {520, 240});
    GameObject* hand = Box(picture, "Hand", Centre, {0, 0}, {0, 0});
    // The fingertip rests on the brick's centre: the picture hangs below and to the right of it.
    Picture(hand, "Cursor", "hand_cursor", Color::White(), Centre, {34, -52}, {110, 110});
    popup->hand = hand;

    // Both lines at one size: a hint line is at most GameHint::MaxLineLength long, which this width holds.
    constexpr int LineSize = 38;
    popup->firstLine = Label(root, "FirstLine", "", LineSize, Hex(style::TextLight), Centre, {0, -60}, {820, 56});
    popup->secondLine = Label(root, "SecondLine", "", LineSize, Hex(style::TextLight), Centre, {0, -125}, {820, 56});

    Button* ok = screen::TextButton(root, "HintOkButton", tr("GOT IT"), style::Green, Centre, {0, -310}, {520, 150});
    screen::OnClick(ok, popup, [popup] { popup->Close(); });
    root->SetActive(false);
    return popup;
}

PopupContinue* BuildContinuePopup(GameObject* canvas) {
    GameObject* root = screen::Fill(canvas, "PopupContinue");
    auto* group = root->AddComponent<CanvasGroup>();
    auto* popup = root->AddComponent<PopupContinue>();
    popup->canvasGroup = group;
    screen::Dimmer(root, "Dim", 0.8f);

    // Everything hangs from the box's top edge; the popup sizes the box to the rows it shows.
    constexpr float Width = 860;
    GameObject* box = Box(root, "ContinueBox", Centre, {0, 0}, {Width, 1220});
    popup->popupBg = box;
    RectTransform& sheet = screen::Sheet(box, "Sheet", {0, 0}, {Width, 1220})->gameObject().transform();
    const Vector2 margin = (sheet.sizeDelta - box->transform().sizeDelta) * 0.5f;  // the picture's soft edge
    sheet.StretchToParent(-margin, -margin);
    // The figures and the offers: one under the other, or side by side in a wide window.
    GameObject* figures = screen::Fill(box, "Figures");
    GameObject* offers = screen::Fill(box, "Offers");
    popup->figures = figures;
    popup->offers = offers;
    popup->tallWidth = Width;
    popup->wideWidth = 1640;
    popup->wideLift = 420;       // the question at the title's height
    popup->figuresHeight = 560;  // down to under the score
    Label(figures, "Title", tr("GAME OVER"), style::TitleSize, Hex(style::Pink), Top, {0, -110}, {700, 100})->bold = true;

    GameObject* stars = Box(figures, "Stars", Top, {0, -225}, {420, 90});
    Picture(stars, "Icon", "star", Color::White(), {0, 0.5f}, {60, 0}, {86, 86});
    Text* turn = Label(stars, "Value", tr("Stars") + " 0", style::HeadingSize, Hex(style::Gold), {0, 0.5f}, {255, 0}, {300, 80},
                       TextAnchor::MiddleLeft);
    turn->bold = true;
    popup->textTurn = turn;

    Label(figures, "ScoreCaption", tr("SCORE"), style::CaptionSize, Hex(style::TextMuted), Top, {0, -310}, {400, 50});
    Text* score = Label(figures, "Score", "0", style::NumberSize, Color::White(), Top, {0, -410}, {760, 140});
    score->bold = true;
    popup->textScore = score;
    Label(offers, "Offer", tr("CONTINUE?"), style::HeadingSize, Hex(style::TextLight), Top, {0, -530}, {600, 80})->bold = true;

    // The rows under the offer, stacked by the popup in this order, the hidden ones left out.
    popup->rowsTop = 600;
    popup->rowGap = 30;
    popup->bottomMargin = 70;

    // A continue is paid in tokens, the puzzle games' money (not the shop's coins).
    Button* coins = screen::TextButton(offers, "ContinueCoinsButton", "100", style::Teal, Top, {0, 0}, {620, 160});
    Picture(&coins->gameObject(), "CoinIcon", "token", Color::White(), {0, 0.5f}, {90, 8}, {96, 96});
    if (Text* label = screen::ButtonLabel(coins)) label->transform().anchoredPosition.x = 40;
    screen::OnClick(coins, popup, [popup] { popup->Click_Continue_Coins(); });
    popup->buttonContinueCoins = &coins->gameObject();

    GameObject* owned = Box(offers, "CoinsOwned", Top, {0, 0}, {500, 60});
    Label(owned, "Caption", tr("TOKENS"), style::CaptionSize, Hex(style::TextMuted), {0.5f, 0.5f}, {-90, 0}, {220, 50},
          TextAnchor::MiddleRight);
    Picture(owned, "Icon", "token", Color::White(), {0.5f, 0.5f}, {60, 0}, {50, 50});
    Text* ownedValue = Label(owned, "Value", "0", style::BodySize, Hex(style::Teal), {0.5f, 0.5f}, {180, 0}, {180, 56},
                             TextAnchor::MiddleLeft);
    ownedValue->bold = true;
    popup->textCoinsOwned = ownedValue;

    Button* ads = screen::TextButton(offers, "ContinueAdButton", tr("WATCH"), style::Pink, Top, {0, 0}, {620, 160});
    Image* adIcon =
        Picture(&ads->gameObject(), "AdIcon", "icon_video", style::LabelOn(style::Pink), {0, 0.5f}, {90, 8}, {92, 92});
    if (Text* label = screen::ButtonLabel(ads)) label->transform().anchoredPosition.x = 40;
    screen::OnClick(ads, popup, [popup] { popup->Click_Continue(); });
    popup->buttonContinueAds = &ads->gameObject();
    popup->iconAds = &adIcon->gameObject();

    Text* hint = Label(offers, "NoContinueHint", tr("100 tokens or a video buy a continue"), style::CaptionSize,
                       Hex(style::TextMuted), Top, {0, 0}, {720, 50});
    popup->textNoContinue = hint;

    Button* noThanks = screen::TextButton(offers, "NoThanksButton", tr("NO THANKS"), style::TextOff, Top, {0, 0}, {440, 120});
    screen::OnClick(noThanks, popup, [popup] { popup->Click_NoThanks(); });
    popup->btnNoThanks = &noThanks->gameObject();
    popup->rows = {popup->buttonContinueCoins, owned, popup->buttonContinueAds, &hint->gameObject(),
                   popup->btnNoThanks};
    root->SetActive(false);
    return popup;
}

}  // namespace

void BuildPlayScene() {
    RegisterHostedGames();
    GameObject* canvas = MakeSceneBackdrop("PlayCanvas");
    canvas->SetActive(false);

    // Every play start begins a session of its own; the hosted game says what it is.
    auto* manager = PlayManager::Instance();
    if (manager) {
        manager->ResetSessionCounters();
        manager->playedMode = SavedMode::Puzzle;
        manager->playedGameId.clear();
        manager->starsCaption = N_("Stars");
    }
    const PlayGameBuilder* registered = manager ? FindPlayGame(manager->playGame) : nullptr;

    GameObject* cameraObject = CreateObject("MainGameCamera", canvas);
    auto* camera = cameraObject->AddComponent<GameCamera>();
    camera->topInset = style::TopBarHeight;
    if (!IsNoAdsUnlocked()) camera->bottomInset = AdCardView::BannerHeight;

    GameObject* controller = CreateObject("CtrUI", canvas);
    auto* ui = controller->AddComponent<CtrUI>();
    ui->mainCamera = camera;
    controller->AddComponent<GameAnnouncer>();  // the game's score and end, for a screen reader

    // The selector (or the registered game's host) builds the game behind the top bar; the bar and the
    // popups draw above it. A registered game is built first, so the bar can take its colours.
    GameObject* selectorLayer = screen::Fill(canvas, "GameLayer");
    if (registered) {
        GameHost* host = (*registered)(selectorLayer, *ui);
        ui->host = host;
        const HostedGame* hosted = host ? host->CurrentGame() : nullptr;
        BuildTopBar(canvas, *ui, hosted ? hosted->OwnHudColors() : std::nullopt);
    } else {
        // The current theme's backdrop fills the screen also around a game shown smaller (locked, over,
        // or behind the pause popup and the theme picker).
        GameObject* backdrop = screen::Fill(selectorLayer, "ThemeBackdrop");
        Image* image = backdrop->AddComponent<Image>();
        image->raycastTarget = false;
        backdrop->AddComponent<SetThemeBackground>();
        ui->host = BuildGameSelector(selectorLayer, BuildTopBar(canvas, *ui, std::nullopt));
    }
    ui->_PopupPause = BuildPausePopup(canvas);
    ui->_PopupContinue = BuildContinuePopup(canvas);
    ui->_PopupHint = BuildHintPopup(canvas);  // above the pause popup, which can open it
    // The arrows and Return steer the game while it takes input, and move through the buttons otherwise.
    MenuFocus::Create([] {
        CtrUI* current = CtrUI::instance();
        const HostedGame* hosted = current ? current->game.Get() : nullptr;
        return !hosted || !hosted->AcceptsInput();
    });
    canvas->SetActive(true);
}

}  // namespace quillet
