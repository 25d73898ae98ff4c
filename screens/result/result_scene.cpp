/*
 * Builds the result screen's object tree in code and stores the parts that change in the public
 * references of CtrResult, which runs the screen afterwards. BuildResultScene splits the content
 * into a figures group, filled by BuildScores and BuildProgress, and a buttons group, so the wide
 * layout can move each as a block. The title and the experience row are returned by their builders
 * because the daily row needs them too. Anything shown only in some outcomes starts hidden.
 */
#include "screens/result/result_scene.h"

#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/common/menu_focus.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/wide_layout.h"
#include "screens/result/ctr_result.h"
#include "screens/result/result_daily.h"
#include "shell/flow/scene_backdrop.h"

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;


using style::Hex;

// Returns the title.
Text* BuildScores(GameObject* root, CtrResult& result) {
    Text* title = Label(root, "Title", tr("GAME OVER"), style::TitleSize, Hex(style::TextLight), Centre, {0, 780}, {700, 100});
    title->bold = true;
    // Positions are offsets from the middle of the screen with y upwards. The title covers 730 to
    // 830 and the ribbon, 218 high around 600, covers 491 to 709, which leaves 21 units between
    // them.
    GameObject* ribbon = Box(root, "NewBestRibbon", Centre, {0, 600}, {700, 218});
    Picture(ribbon, "Ribbon", "ribbon", Color::White(), Centre, {0, 0}, {700, 218});
    Label(ribbon, "Text", tr("NEW BEST!"), style::HeadingSize, Color::White(), Centre, {0, 14}, {440, 80})->bold = true;
    // A glow at each end of the ribbon, clear of the title above it.
    for (int i = 0; i < 2; ++i) {
        Image* flash = Picture(ribbon, "Flash" + std::to_string(i), "flash", Hex(style::Gold).WithAlpha(0.8f), Centre,
                               {i == 0 ? -320.0f : 320.0f, 30}, {150, 150});
        // Moved behind the ribbon picture. A glow centred at 320 and 150 wide reaches 395 while
        // the ribbon ends at 350, so 45 units show past each end.
        flash->gameObject().SetAsFirstSibling();
    }
    ribbon->SetActive(false);
    result.objRibon = ribbon;

    // Covers -10 to 510, so its top 19 units overlap the lower edge of the ribbon. It is created
    // after the ribbon and is therefore the later sibling.
    GameObject* card = Box(root, "ScoreCard", Centre, {0, 250}, {900, 520});
    Picture(card, "Frame", "panel", Hex(style::Sheet), Centre, {0, 0}, {900, 520});
    Label(card, "ScoreCaption", tr("SCORE"), style::CaptionSize, Hex(style::TextMuted), Centre, {0, 200}, {400, 50});
    Text* score = Label(card, "Score", "0", 150, Color::White(), Centre, {0, 105}, {820, 170});
    score->bold = true;
    result.textScore = score;

    GameObject* stars = Box(card, "Stars", Centre, {0, -20}, {420, 80});
    Picture(stars, "Icon", "star", Color::White(), {0, 0.5f}, {60, 0}, {80, 80});
    Text* turn = Label(stars, "Value", tr("Stars") + " 0", style::HeadingSize, Hex(style::Gold), {0, 0.5f}, {255, 0}, {300, 76},
                       TextAnchor::MiddleLeft);
    turn->bold = true;
    result.textTurn = turn;

    Label(card, "BestCaption", tr("BEST"), style::CaptionSize, Hex(style::TextMuted), Centre, {0, -110}, {400, 50});
    Text* best = Label(card, "Best", "0", 80, Hex(style::Gold), Centre, {0, -180}, {700, 90});
    best->bold = true;
    result.textBestScore = best;
    return title;
}

// Returns the experience row.
GameObject* BuildProgress(GameObject* root, CtrResult& result) {
    // The children are anchored to the left edge of this 900 wide row, so their x counts from
    // there. The badge ends at 130 and the bar, 680 wide around 505, runs from 165 to 845.
    GameObject* level = Box(root, "Level", Centre, {0, -110}, {900, 150});
    Picture(level, "Badge", "circle", Hex(style::Violet), {0, 0.5f}, {70, 0}, {120, 120});
    Label(level, "LvCaption", tr("LV"), 26, style::LabelOn(style::Violet), {0, 0.5f}, {70, 30}, {80, 34});
    Text* lv = Label(level, "Lv", "1", 52, style::LabelOn(style::Violet), {0, 0.5f}, {70, -12}, {100, 60});
    lv->bold = true;
    result.textLv = lv;
    Slider* bar = screen::Bar(level, "ExpBar", style::Teal, {0, 0.5f}, {505, -10}, {680, 48}, false);
    // The bar only displays experience, so the player must not be able to drag it.
    bar->SetInteractable(false);
    result.slideExpBar = bar;
    // Takes the same 165 to 845 span as the bar, so the two must not be visible together.
    Text* hint = Label(level, "ExpHint", tr("Ball shooter games earn experience"), style::BodySize, Hex(style::TextMuted),
                       {0, 0.5f}, {505, 0}, {680, 60}, TextAnchor::MiddleLeft);
    hint->gameObject().SetActive(false);
    result.expHint = &hint->gameObject();
    // Sits just above the bar: its lower edge is at 50 - 28 = 22 and the bar's upper edge at -10 +
    // 24 = 14, so both can be seen at once.
    Text* levelUp = Label(level, "LevelUp", tr("LEVEL UP!"), style::BodySize, Hex(style::Teal), {0, 0.5f}, {505, 50},
                          {400, 56});
    levelUp->bold = true;
    levelUp->gameObject().SetActive(false);
    result.levelupText = levelUp;

    GameObject* coins = Box(root, "CoinAward", Centre, {0, -260}, {360, 100});
    Picture(coins, "Frame", "panel", Hex(style::Sheet), Centre, {0, 0}, {360, 100});
    Picture(coins, "Icon", "coin", Color::White(), {0, 0.5f}, {70, 0}, {80, 80});
    Text* award = Label(coins, "Value", "0", style::HeadingSize, Hex(style::Gold), {0, 0.5f}, {215, 0}, {200, 80},
                        TextAnchor::MiddleLeft);
    award->bold = true;
    result.coinObject = coins;
    result.textCoin = award;
    return level;
}

void BuildButtons(GameObject* root, GameObject* corner, CtrResult& result) {
    Button* play = screen::TextButton(root, "PlayAgainButton", tr("PLAY AGAIN"), style::Green, Centre, {0, -450}, {660, 180});
    // The capture refers to the component itself, not to the parameter of this function, so it
    // stays valid after the function returns for as long as the component lives. The other buttons
    // below rely on the same.
    screen::OnClick(play, &result, [&result] { result.Click_Play(); });
    result.buttonPlay = &play->gameObject();

    Button* home = screen::TextButton(root, "HomeButton", tr("HOME"), style::Blue, Centre, {-180, -650}, {340, 140});
    Picture(&home->gameObject(), "Icon", "icon_home", Color::White(), {0, 0.5f}, {60, 6}, {64, 64});
    screen::OnClick(home, &result, [&result] { result.Click_Home(); });
    result.buttonHome = &home->gameObject();

    Button* replay = screen::TextButton(root, "ReplayButton", tr("REPLAY"), style::Violet, Centre, {180, -650}, {340, 140});
    Picture(&replay->gameObject(), "Icon", "icon_replay", Color::White(), {0, 0.5f}, {60, 6}, {64, 64});
    // Labels beside their icons, the same size in both.
    for (Button* pair : {home, replay})
        if (Text* label = screen::ButtonLabel(pair)) {
            // Both sizes are set together, so automatic fitting is capped at the same 44 in both
            // buttons.
            label->fontSize = label->resizeTextMaxSize = 44;
            label->transform().anchoredPosition.x = 38;
            label->transform().sizeDelta.x = 220;
        }
    screen::OnClick(replay, &result, [&result] { result.ClickReplay(); });
    result.buttonReplay = &replay->gameObject();

    // Placed in the content rather than in the buttons group, so it keeps to the top right corner
    // when the wide layout shifts that group.
    Button* leaderboard = screen::IconButton(corner, "ResultLeaderboardButton", "icon_leaderboard", style::Teal, {1, 1},
                                             {-100, -style::TopBarHeight / 2}, 120);
    screen::OnClick(leaderboard, &result, [&result] { result.ShowLeaderBoard_High_Scores(); });
}

}  // namespace

void BuildResultScene() {
    MenuFocus::Create();
    GameObject* canvas = MakeSceneBackdrop("ResultCanvas");
    // The canvas stays inactive until the last step, so CtrResult and ResultDaily do not start
    // working before their references are filled.
    canvas->SetActive(false);
    GameObject* controller = CreateObject("CtrResult", canvas);
    auto* result = controller->AddComponent<CtrResult>();
    GameObject* content = screen::Fill(canvas, "Content");
    GameObject* figures = screen::Fill(content, "Figures");
    Text* title = BuildScores(figures, *result);
    // BuildProgress runs first, as an argument of this call, so the experience row exists and has
    // its place before the daily row copies it.
    BuildResultDaily(figures, *title, *BuildProgress(figures, *result));
    GameObject* buttons = screen::Fill(content, "Buttons");
    BuildButtons(buttons, content, *result);
    // Tall: the figures over the buttons. Wide: the figures at the left, the buttons beside them at
    // the height of the score card, each block centred in its half.
    auto* layout = content->AddComponent<WideLayout>();
    // Each entry holds a group, its tall offset and its wide offset. In the wide layout the score
    // card moves from 250 to -50, and the buttons, which span -720 to -360, move to -240 to 120,
    // centred at -60 and so nearly level with the card.
    layout->places = {{figures, {0, 0}, {-640, -300}}, {buttons, {0, 0}, {640, 480}}};
    canvas->SetActive(true);
}

}  // namespace quillet
