/*
 * Builds the home screen's object tree and wires it to its controller. BuildHomeScene creates
 * CtrHome first, because the builders store their objects in its fields and bind button presses to
 * its methods; the canvas stays inactive until all of that is done. Building order is also drawing
 * order: the home layer, the full-screen panels, the settings sheet, the start panel. Positions
 * given to the widget helpers are those of an object's centre, measured from the anchor beside
 * them. Captions go through tr while building, so a new language needs the scene built again.
 */
#include "screens/home/home_scene.h"

#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/common/menu_focus.h"
#include "screens/common/audio_bar.h"
#include "screens/common/click_binding.h"
#include "screens/common/panel_base.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/settings_rows.h"
#include "screens/common/switch.h"
#include "screens/common/wide_layout.h"
#include "screens/home/ctr_home.h"
#include "screens/home/home_daily.h"
#include "screens/home/home_panels.h"
#include "screens/home/locale_settings.h"
#include "screens/home/my_info.h"
#include "screens/home/panel_start.h"
#include "profile/game_data.h"
#include "shell/flow/scene_backdrop.h"

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;


using style::Hex;

// The parts line up from the left edge: the icon spans 20 to 140, the level badge overlaps its
// lower right corner at 100 to 164, and the name and bar span 175 to 535 of the 560.
void BuildMyInfo(GameObject* layer, CtrHome& home) {
    // Under the overlay's coin and gem counters, which hold the top edge.
    GameObject* root = Box(layer, "MyInfo", Top, {0, -230}, {560, 150});
    root->AddComponent<CanvasGroup>();
    Picture(root, "Frame", "panel", Hex(style::Sheet), Centre, {0, 0}, {560, 150});
    Image* icon = Picture(root, "Icon", "profile_icon_0", Color::White(), {0, 0.5f}, {80, 0}, {120, 120});
    Picture(root, "LevelBadge", "circle", Hex(style::Violet), {0, 0.5f}, {132, -44}, {64, 64});
    Text* level = Label(root, "Level", "1", 32, style::LabelOn(style::Violet), {0, 0.5f}, {132, -44}, {56, 50});
    level->bold = true;
    Text* name = Label(root, "Name", "", style::BodySize, Hex(style::TextLight), {0, 0.5f}, {355, 26}, {360, 60},
                       TextAnchor::MiddleLeft);
    name->bold = true;
    name->richText = false;  // a nickname is shown as written, never as markup
    Slider* bar = screen::Bar(root, "ExpBar", style::Teal, {0, 0.5f}, {355, -34}, {360, 34}, false);
    bar->SetInteractable(false);

    auto* info = root->AddComponent<MyInfo>();
    info->imageIcon = icon;
    info->textName = name;
    info->textLv = level;
    info->slider = bar;
    info->canvasGroup = root->GetComponent<CanvasGroup>();
    home._MyInfo = info;
}

// A card with a caption over a large value.
Text* ScoreCard(GameObject* layer, const char* name, std::string caption, Vector2 position, std::string_view valueHex) {
    // Cards are 430 wide, so the centres at -225 and 225 leave 20 between them. Only the value is
    // handed back, as it is the part ShowRankTexts rewrites.
    GameObject* card = Box(layer, name, Centre, position, {430, 200});
    Picture(card, "Frame", "panel", Hex(style::Sheet), Centre, {0, 0}, {430, 200});
    Label(card, "Caption", caption, style::CaptionSize, Hex(style::TextMuted), Top, {0, -40}, {380, 48});
    Text* value = Label(card, "Value", "0", 88, Hex(valueHex), Centre, {0, -22}, {390, 110});
    value->bold = true;
    return value;
}

// A round button with its caption under it.
Button* MenuButton(GameObject* parent, const char* name, const char* icon, std::string caption, std::string_view fillHex,
                   Vector2 position, float side) {
    // The caption is a child of parent, not of the button, so it does not follow when the button
    // is moved or hidden. With side 160 at y -260 it sits at -260 - 80 - 32 = -372.
    Button* button = screen::IconButton(parent, name, icon, fillHex, Centre, position, side);
    Label(parent, std::string(name) + "Caption", caption, style::CaptionSize, Hex(style::TextLight), Centre,
          {position.x, position.y - side / 2 - 32}, {260, 48});
    return button;
}

void BuildHomeLayer(GameObject* canvas, CtrHome& home) {
    CanvasGroup* layer = screen::Layer(canvas, "HomeLayer");
    // SetHomeUI fades and scales this whole layer, so whatever should leave with the home screen
    // has to be under its object.
    home.canvasGroupHome = layer;
    GameObject* root = &layer->gameObject();
    // The player's side (profile, logo, best score and rank) and the menu (play and the buttons).
    GameObject* profile = screen::Fill(root, "ProfileBlock");
    GameObject* menu = screen::Fill(root, "MenuBlock");
    // Tall: the profile over the menu. Wide: side by side, each in its half at the same height.
    root->AddComponent<WideLayout>()->places = {{profile, {0, 0}, {-600, -400}}, {menu, {0, 0}, {600, 300}}};
    BuildMyInfo(profile, home);

    Image* logo = Picture(profile, "Logo", "logo", Color::White(), Centre, {0, 480}, {720, 230});
    logo->preserveAspect = true;
    home.textBestScore = ScoreCard(profile, "BestScore", tr("BEST SCORE"), {-225, 215}, style::Gold);
    home.textMyRank = ScoreCard(profile, "MyRank", tr("RANK"), {225, 215}, style::TextLight);

    Button* play = screen::TextButton(menu, "PlayButton", tr("PLAY"), style::Green, Centre, {0, -30}, {660, 190});
    // The handlers keep a plain reference to the controller, which lives under the same canvas as
    // the buttons.
    screen::OnClick(play, &home, [&home] { home.ClickPlay(); });

    constexpr float Row = -260, Side = 160;
    screen::OnClick(MenuButton(menu, "RankingButton", "icon_ranking", tr("RANKING"), style::Blue, {-375, Row}, Side), &home,
                    [&home] { home.Click_Ranking(); });
    screen::OnClick(MenuButton(menu, "ShopButton", "icon_shop", tr("SHOP"), style::Gold, {-125, Row}, Side), &home,
                    [&home] { home.Click_Shop(); });
    screen::OnClick(MenuButton(menu, "MyPageButton", "icon_profile", tr("PROFILE"), style::Violet, {125, Row}, Side), &home,
                    [&home] { home.Click_MyPage(); });
    screen::OnClick(MenuButton(menu, "BallSkinButton", "icon_ball", tr("BALLS"), style::Pink, {375, Row}, Side), &home,
                    [&home] { home.Click_Ball(); });

    // The captions of the row above end at -396 and these buttons begin at -440. BuildHomeDaily
    // places its own caption by the same sum, so all three stand at -500 - 60 - 32 = -592.
    constexpr float LowRow = -500, LowSide = 120;
    BuildHomeDaily(menu, {-280, LowRow}, LowSide);
    screen::OnClick(MenuButton(menu, "LeaderboardButton", "icon_leaderboard", tr("LEADERBOARD"), style::Teal, {0, LowRow},
                               LowSide),
                    &home, [&home] { home.Click_Leaderboard(); });
    screen::OnClick(MenuButton(menu, "SettingsButton", "icon_settings", tr("SETTINGS"), style::TextOff, {280, LowRow}, LowSide),
                    &home, [&home] { home.Click_Settings(); });
}

// One volume row of the settings sheet, across the sheet's width.
AudioBar* VolumeRow(GameObject* sheet, const char* name, const char* icon, AudioBar::SliderType type, float y) {
    // The bar runs from 520 - 340 = 180 to 860 inside the 900 wide row, clear of the icon at 60.
    return screen::VolumeRow(sheet, name, icon, type,
                             {.anchor = Top, .position = {0, y}, .width = 900, .iconX = 60, .barX = 520, .barWidth = 680});
}

// Creates the sheet in its closed state, to match openSetting starting as false: dimmer clear and
// inactive, lock screen inactive, sheet below the screen. The order matters: the lock screen lies
// over the dimmer and under the sheet, so only taps beside the sheet reach it.
void BuildSettings(GameObject* canvas, CtrHome& home) {
    // The dimmer fades to 1 inside a group that keeps it see-through.
    GameObject* dimHolder = screen::Fill(canvas, "SettingDimHolder");
    dimHolder->AddComponent<CanvasGroup>()->alpha = 0.7f;
    Image* dim = screen::Dimmer(dimHolder, "SettingDim", 0);
    dim->color.a = 0;
    dim->gameObject().SetActive(false);
    home.settingDim = dim;

    // A tap beside the sheet closes it, as the close button does.
    GameObject* lock = screen::Fill(canvas, "LockScreen");
    // The clear image gives the button an area that takes presses without being seen, and without
    // a transition a press does not tint it.
    auto* lockImage = lock->AddComponent<Image>();
    lockImage->color = Color::Clear();
    auto* lockButton = lock->AddComponent<Button>();
    lockButton->transition = Button::Transition::None;
    screen::OnClick(lockButton, &home, [&home] { home.Click_Settings(); });
    lock->SetActive(false);
    home.lockScreen = lock;

    // Height and closed offset are one number, 930, so with the pivot at its bottom edge the
    // closed sheet's top lies exactly on the screen's bottom edge. Both follow a change of
    // posCloseY, but the rows below have fixed offsets and do not.
    constexpr float SheetHeight = -CtrHome::posCloseY;
    GameObject* sheet = CreateObject("PanelSetting", canvas);
    RectTransform& rect = sheet->transform();
    // The anchors span the canvas's width, where sizeDelta is a difference: -40 leaves 20 free on
    // each side. Vertically they meet, so there it is the full height.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {-40, SheetHeight};
    rect.anchoredPosition = {0, CtrHome::posCloseY};
    auto* sheetImage = sheet->AddComponent<Image>();
    sheetImage->sprite = "panel";
    sheetImage->color = Hex(style::Sheet);
    home.panelSetting = sheet;

    Label(sheet, "Title", tr("SETTINGS"), style::HeadingSize, Hex(style::TextLight), Top, {0, -60}, {600, 80})->bold = true;
    Button* close = screen::IconButton(sheet, "SettingsCloseButton", "icon_close", style::Pink, {1, 1}, {-90, -60}, 100);
    screen::OnClick(close, &home, [&home] { home.Click_Settings(); });

    // Rows go down the sheet in steps of 85: music -140, sound -225, motion -310, aim line -395,
    // vibration -480, then the locale rows at -565 and -650. A new row means moving those below
    // it.
    VolumeRow(sheet, "MusicRow", "icon_music", AudioBar::SliderType::Music, -140);
    VolumeRow(sheet, "SoundRow", "icon_sound", AudioBar::SliderType::Effect, -225);

    // Vibration comes last of the switches: where the device has none, its row is left out.
    GameObject* haptic = Box(sheet, "VibrationRow", Top, {0, -480}, {900, 100});
    Picture(haptic, "Icon", "icon_vibration", Color::White(), {0, 0.5f}, {60, 0}, {90, 90});
    Label(haptic, "Caption", tr("VIBRATION"), style::BodySize, Hex(style::TextLight), {0, 0.5f}, {330, 0}, {360, 60},
          TextAnchor::MiddleLeft);
    Switch* vibration = screen::SwitchTrack(haptic, {1, 0.5f}, {-130, 0});
    // Looked up by name and used unchecked, so the picture above must be made first and keep the
    // name Icon.
    vibration->icon = haptic->Find("Icon")->GetComponent<Image>();
    home.settingObjHaptic = haptic;

    // Reduce motion: no blinks or flashes, shorter fades and slides.
    GameObject* motion = Box(sheet, "MotionRow", Top, {0, -310}, {900, 100});
    Picture(motion, "Icon", "icon_motion", Color::White(), {0, 0.5f}, {60, 0}, {90, 90});
    Label(motion, "Caption", tr("REDUCE MOTION"), style::BodySize, Hex(style::TextLight), {0, 0.5f}, {330, 0}, {360, 60},
          TextAnchor::MiddleLeft);
    Switch* reduce = screen::SwitchTrack(motion, {1, 0.5f}, {-130, 0});
    // Both functions go straight to GameData, so this screen holds no copy of the setting.
    reduce->isOn = [] { return GameData::ReduceMotion(); };
    reduce->setOn = [](bool on) { GameData::SetReduceMotion(on); };
    reduce->spriteIcon = {"icon_motion", "icon_motion"};

    // The ball shooter's aim line to its first bounce only, for players who like to judge the rest.
    GameObject* aim = Box(sheet, "AimGuideRow", Top, {0, -395}, {900, 100});
    Picture(aim, "Icon", "icon_ball", Color::White(), {0, 0.5f}, {60, 0}, {90, 90});
    Label(aim, "Caption", tr("SHORT AIM LINE"), style::BodySize, Hex(style::TextLight), {0, 0.5f}, {330, 0}, {360, 60},
          TextAnchor::MiddleLeft);
    Switch* shortAim = screen::SwitchTrack(aim, {1, 0.5f}, {-130, 0});
    shortAim->isOn = [] { return GameData::ShortAimGuide(); };
    shortAim->setOn = [](bool on) { GameData::SetShortAimGuide(on); };
    shortAim->spriteIcon = {"icon_ball", "icon_ball"};

    screen::LocaleRows(sheet, -565, -650, home);

    constexpr float LinkRow = -770, LinkSide = 120;
    // N_ only marks the text for translation; tr looks it up in the loop. Each x here must match
    // that of its button below, as the two are placed separately.
    const struct {
        const char* name;
        const char* caption;
        float x;
    } captions[] = {{"ReviewCaption", N_("RATE"), -300}, {"OtherGamesCaption", N_("MORE GAMES"), -100},
                    {"SocialCaption", N_("COMMUNITY"), 100}, {"RestoreCaption", N_("RESTORE"), 300}};
    // Captions stand at -770 - 60 - 30 = -860 and end at -880, which leaves 50 above the sheet's
    // lower edge at -930.
    for (const auto& c : captions)
        Label(sheet, c.name, tr(c.caption), 28, Hex(style::TextLight), Top, {c.x, LinkRow - LinkSide / 2 - 30}, {190, 40});
    screen::OnClick(screen::IconButton(sheet, "ReviewButton", "icon_review", style::Gold, Top, {-300, LinkRow}, LinkSide),
                    &home, [&home] { home.Click_Review(); });
    screen::OnClick(screen::IconButton(sheet, "OtherGamesButton", "icon_games", style::Blue, Top, {-100, LinkRow}, LinkSide),
                    &home, [&home] { home.Click_OtherGames(); });
    screen::OnClick(screen::IconButton(sheet, "SocialButton", "icon_social", style::Violet, Top, {100, LinkRow}, LinkSide),
                    &home, [&home] { home.Click_Facebook(); });
    screen::OnClick(screen::IconButton(sheet, "RestoreButton", "icon_restore", style::Teal, Top, {300, LinkRow}, LinkSide),
                    &home, [&home] { home.Click_Restore(); });
}

// Made last, the start panel covers everything else built on this canvas. Its root carries both
// the group and the panel component, so switching the root off hides dimmer and sheet together.
void BuildPanelStart(GameObject* canvas, CtrHome& home) {
    GameObject* root = screen::Fill(canvas, "PanelStart");
    auto* group = root->AddComponent<CanvasGroup>();
    // Larger than the screen, so it still covers it while the panel scales in from 0.9.
    GameObject* dimArea = screen::Fill(root, "DimArea", {-240, -240}, {-240, -240});
    // While the panel is at 0.9, a screen W wide gets 0.9 × (W + 480) of dimmer, enough for a W of
    // up to 4320.
    screen::Dimmer(dimArea, "Dim", 0.7f);

    // The sheet fills the frame, whose height the panel sets to its content: the title and the close
    // button hang from its top, the two start buttons from its bottom, the offer sits between them.
    GameObject* frame = Box(root, "Frame", Centre, {0, 0}, {860, PanelStart::OfferHeight});
    // The popup picture keeps a transparent margin around its body: the sheet overhangs the frame.
    screen::Sheet(frame, "Sheet", {0, 0}, {860, PanelStart::OfferHeight})->transform().StretchToParent({-36, -36},
                                                                                                 {-36, -36});
    Text* title = Label(frame, "Title", tr("LAST GAME"), style::HeadingSize, Hex(style::TextLight), Top, {0, -100}, {600, 80});
    title->bold = true;
    Text* turn = Label(frame, "TurnScore", PanelStart::TurnScoreText(0, 0), 64, Hex(style::Gold), Centre, {0, 215},
                       {760, 100});
    turn->bold = true;
    Text* offerText = Label(frame, "Offer", tr("Watch a video to play on with these"), style::CaptionSize,
                            Hex(style::TextMuted), Centre, {0, 120}, {720, 50});

    Button* resume = screen::TextButton(frame, "ResumeButton", tr("RESUME"), style::Pink, Centre, {0, -20}, {620, 160});
    GameObject& resumeObject = resume->gameObject();
    Image* light = Picture(&resumeObject, "Light", "button", Color::White().WithAlpha(0.45f), Centre, {0, 0}, {620, 160});
    // First among the button's children, the light is drawn behind the label and the icon.
    light->gameObject().SetSiblingIndex(0);
    Image* adIcon =
        Picture(&resumeObject, "AdIcon", "icon_video", style::LabelOn(style::Pink), {0, 0.5f}, {90, 8}, {92, 92});
    // Moved 40 to the right to make room for the icon, which spans 44 to 136 from the button's
    // left edge.
    if (Text* label = screen::ButtonLabel(resume)) label->transform().anchoredPosition.x = 40;

    Text* warning = Label(frame, "ReplaceWarning", tr("This ends your unfinished game. Press again to go on."),
                          style::CaptionSize, Hex(style::Pink), Centre, {0, -122}, {760, 46});
    // It starts hidden; its place just under the resume button, whose lower edge is at -100, is
    // kept free for it.
    warning->gameObject().SetActive(false);

    // Measured from the frame's bottom, so both start buttons move with it when its height
    // changes. Centres at 215 and 75 with a height of 130 leave 10 between them.
    Button* start = screen::TextButton(frame, "StartButton", tr(PanelStart::NewGameLabel), style::Green, Bottom, {0, 215},
                                       {620, 130});
    // The second mode: volleys of balls at rows of numbered blocks.
    Button* breaker = screen::TextButton(frame, "BreakerButton", tr("BALL SHOOTER"), style::Blue, Bottom, {0, 75}, {620, 130});
    // With side 110 its right edge is at 375 + 55 = 430, flush with the frame's.
    Button* close = screen::IconButton(frame, "StartCloseButton", "icon_close", style::TextOff, Top, {375, -55}, 110);

    auto* panel = root->AddComponent<PanelStart>();
    panel->canvasGroup = group;
    panel->textTurnScore = turn;
    panel->replayLight = light;
    panel->iconAds = &adIcon->gameObject();
    panel->textStart = screen::ButtonLabel(start);
    panel->textReplaceWarning = warning;
    panel->textTitle = title;
    // The score line, the offer text and the resume button are handed over as one list, for the
    // panel to treat together.
    panel->offerParts = {&turn->gameObject(), &offerText->gameObject(), &resumeObject};
    panel->frame = frame;
    panel->resumeGroup = resumeObject.AddComponent<CanvasGroup>();
    screen::OnClick(resume, panel, [panel] { panel->Click_Replay(); });
    // isClick is read at each press: once it is set, neither start button passes a press on.
    screen::OnClick(start, panel, [panel] {
        if (!panel->isClick) panel->Click_Play();
    });
    screen::OnClick(breaker, panel, [panel] {
        if (!panel->isClick) panel->Click_PlayGame(SavedMode::BrickBreaker);
    });
    screen::OnClick(close, panel, [panel] { panel->Close(); });
    root->SetActive(false);
    home.panelStart = panel;
}

}  // namespace

void BuildHomeScene() {
    GameObject* canvas = MakeSceneBackdrop("HomeCanvas");
    // Every reference is set before anything wakes.
    canvas->SetActive(false);
    // Under the inactive canvas the controller's OnEnable and Start wait for SetActive(true)
    // below; run earlier, SetData and ShowRankTexts would find null references and skip them
    // silently.
    GameObject* controller = CreateObject("CtrHome", canvas);
    auto* home = controller->AddComponent<CtrHome>();
    home->popupParent = canvas;

    BuildHomeLayer(canvas, *home);
    // MakeHomePanel can give null, so CtrHome tests each panel before using it.
    home->panelMyPage = MakeHomePanel(canvas, PanelMyPageResource, tr("PROFILE"));
    home->panelRanking = MakeHomePanel(canvas, PanelRankingResource, tr("RANKING"));
    home->panelBallSkin = MakeHomePanel(canvas, PanelBallSkinResource, tr("BALLS"));
    home->panelShop = MakeHomePanel(canvas, PanelShopResource, tr("SHOP"));
    BuildSettings(canvas, *home);
    BuildPanelStart(canvas, *home);
    canvas->SetActive(true);
    MenuFocus::Create();
}

}  // namespace quillet
