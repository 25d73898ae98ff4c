/*
 * Builds the profile page's object tree in code and registers the builder under the page's
 * resource name. BuildPanelMyPage makes the frame and the page component, then BuildInfoGroup and
 * BuildCarousel add their parts and store references to the controls in the page and carousel
 * components, which fill and drive them later. Texts therefore start empty or with a placeholder.
 * Some of the structure is a contract with those components: the first child of an icon, the order
 * of the icon list and the places that two sets of buttons share.
 */
#include "screens/mypage/mypage_resources.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/art/panel_art.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/mypage/game_stats_resources.h"
#include "screens/mypage/game_stats_sheet.h"
#include "screens/mypage/panel_my_page.h"
#include "screens/mypage/panel_my_page_scroll.h"
#include "screens/mypage/panel_my_page_scroll_content.h"
#include "screens/mypage/profile_icon_catalog.h"
#include "screens/mypage/profile_popups.h"
#include "screens/common/panel_frame.h"
#include "shell/util/button_base.h"

#include <string>

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;

// Used for both the ring and the swipe area, so the ring stays around the icon in the middle.
constexpr float CarouselY = -500;
constexpr float IconSide = 240;
// Distance between icon centres, handed to the carousel as its step. With icons 240 wide it leaves
// 60 between two at full size.
constexpr float IconSpacing = 300;
constexpr float ButtonsY = -735;
constexpr Vector2 ButtonSize{420, 130};

using style::Hex;

// Both parts are handed back because the carousel shows and hides the button but writes the price
// into the label.
struct PriceButton {
    Button* button;
    Text* label;
};

// A pill button with a picture at its left and a label beside it.
PriceButton MakePriceButton(GameObject* parent, std::string name, std::string_view fillHex, std::string icon) {
    Image* face = Picture(parent, std::move(name), "button", Hex(fillHex), Centre, {0, 0}, ButtonSize, true);
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    face->gameObject().AddComponent<ButtonBase>();
    Picture(&face->gameObject(), "Icon", std::move(icon), Color::White(), {0, 0.5f}, {80, 6}, {76, 76});
    // Left empty here; the carousel's SetButtons writes the cost or the advert count just as it
    // shows the button.
    Text* label = Label(&face->gameObject(), "Text", "", style::BodySize, Color::White(), Centre, {40, 6}, {260, 80});
    label->bold = true;
    return {button, label};
}

// Builds one icon. The id is not stored in the component here; it gets it in InIt, from its
// position in the carousel's list.
GameObject* IconItem(GameObject* strip, int id) {
    GameObject* item = Box(strip, "Icon" + std::to_string(id), Centre, {0, 0}, {IconSide, IconSide});
    // Must stay the first child: PanelMyPageScrollContent::InIt takes child 0 as the selection
    // frame.
    Image* frame = Picture(item, "SelectFrame", "ring", Hex(style::Gold), Centre, {0, 0}, {IconSide + 44, IconSide + 44});
    frame->gameObject().SetActive(false);
    auto* content = item->AddComponent<PanelMyPageScrollContent>();
    content->picture = Picture(item, "Picture", ProfileIconArtName(id), Color::White(), Centre, {0, 0}, {IconSide, IconSide});
    Image* lock = Picture(item, "Lock", "circle", Hex(style::Well), {1, 0}, {-36, 36}, {84, 84});
    Picture(&lock->gameObject(), "Icon", "icon_lock", Color::White(), Centre, {0, 2}, {54, 54});
    // The padlock picture is a child of the disc, so switching this one object shows or hides
    // both.
    content->lockBadge = &lock->gameObject();
    // The id indexes the price table directly, so the table needs an entry for each id below
    // kProfileIconCount.
    content->costType = ProfileIconPrices()[id].costType;
    content->cost = ProfileIconPrices()[id].cost;
    return item;
}

PanelMyPageScroll* BuildCarousel(GameObject* root, PanelMyPage& page) {
    // A child of the page, not of the strip, so it stays in place while the icons move beneath it.
    // Its side is 310, which the closed scale of 0.85 brings to 263.5, just outside a 240 icon.
    Image* centre = Picture(root, "Center", "ring", Hex(style::Violet), Top, {0, CarouselY}, {IconSide + 70, IconSide + 70});
    centre->transform().localScale = {0.85f, 0.85f};
    GameObject* area = Box(root, "Carousel", Top, {0, CarouselY}, {1080, 420});
    // Fully transparent, so nothing is seen of it; it gives the area a surface for the pointer
    // events that the carousel component on the same object handles.
    auto* catcher = area->AddComponent<Image>();
    catcher->color = Color{0, 0, 0, 0};
    // A point without size at the middle of the area. Icon i sits at i * 300 from it, so moving
    // the strip to -i * 300 brings that icon to the centre.
    GameObject* strip = Box(area, "Strip", Centre, {0, 0}, {0, 0});
    auto* scroll = area->AddComponent<PanelMyPageScroll>();
    // Added in id order, since the carousel uses the position in this list as the icon's id.
    for (int id = 0; id < kProfileIconCount; ++id)
        scroll->contents.emplace_back(IconItem(strip, id)->GetComponent<PanelMyPageScrollContent>());
    scroll->contentTransform = strip;
    scroll->contentSizeWidth = IconSpacing;
    scroll->centerTransform = &centre->gameObject();
    scroll->page = &page;

    // Holds all the carousel's buttons at the same spot; SetButtons shows at most one of them. It
    // starts at scale 0, unseen, until PanelMyPage::SetInfoGroup(false) scales it up.
    GameObject* buttons = Box(root, "IconButtons", Top, {0, ButtonsY}, ButtonSize);
    buttons->transform().localScale = {0, 0};
    scroll->btnSelect = screen::TextButton(buttons, "Select", tr("SELECT"), style::Green, Centre, {0, 0}, ButtonSize);
    Button* selected = screen::TextButton(buttons, "Selected", tr("SELECTED"), style::TextOff, Centre, {0, 0}, ButtonSize);
    // Only tells that the browsed icon is the current choice, so it takes no clicks.
    selected->SetInteractable(false);
    scroll->btnSelected = selected;
    const PriceButton coin = MakePriceButton(buttons, "BuyCoin", style::Gold, "coin");
    const PriceButton gem = MakePriceButton(buttons, "BuyGem", style::Blue, "gem");
    const PriceButton ads = MakePriceButton(buttons, "BuyAds", style::Pink, "icon_video");
    scroll->btnBuyCoin = coin.button;
    scroll->textCostCoin = coin.label;
    scroll->btnBuyGem = gem.button;
    scroll->textCostGem = gem.label;
    scroll->btnBuyAds = ads.button;
    scroll->textAds = ads.label;
    Label(buttons, "Hint", tr("Swipe left or right to see more icons"), style::CaptionSize, Hex(style::TextMuted), Centre,
          {0, -120}, {900, 56});
    // The page keeps the container because it scales it in step with fading the information group.
    page.iconButtons = buttons;
    return scroll;
}

// Returns the value text for the page to fill; the "0" stands until SetMyPage runs. Rows are 84
// high and the callers place them 95 apart, which leaves a gap of 11.
Text* StatRow(GameObject* group, std::string name, std::string caption, float y) {
    GameObject* row = panel::Card(group, std::move(name), Top, {0, y}, {1000, 84});
    Label(row, "Caption", std::move(caption), style::CaptionSize, Hex(style::TextMuted), {0, 0.5f}, {260, 0}, {460, 60},
          TextAnchor::MiddleLeft);
    Text* value = Label(row, "Value", "0", style::BodySize, Hex(style::TextLight), {1, 0.5f}, {-170, 0}, {280, 60},
                        TextAnchor::MiddleRight);
    value->bold = true;
    return value;
}

// At x -255 and 255 with a width of 480, the two cards end 15 from the middle on either side, a
// gap of 30.
Text* BestCard(GameObject* group, std::string name, std::string caption, float x, std::string_view valueHex) {
    GameObject* card = panel::Card(group, std::move(name), Top, {x, -1115}, {480, 170});
    Label(card, "Caption", std::move(caption), style::CaptionSize, Hex(style::TextMuted), Centre, {0, 40}, {440, 50});
    Text* value = Label(card, "Value", "0", style::HeadingSize, Hex(valueHex), Centre, {0, -22}, {440, 80});
    value->bold = true;
    return value;
}

// Everything here hangs under one CanvasGroup, so SetInfoGroup can fade it as a whole while the
// carousel, built outside it, stays visible.
void BuildInfoGroup(GameObject* root, PanelMyPage& page) {
    GameObject* info = screen::Fill(root, "MyInfoGroup");
    page.myInfoGroup = info->AddComponent<CanvasGroup>();

    Text* name = Label(info, "Name", "", style::HeadingSize, Hex(style::TextLight), Top, {0, -870}, {640, 90});
    name->bold = true;
    // The name is typed by the player, so any markup in it is shown as plain characters.
    name->richText = false;
    page.textName = name;
    page.btnEditName = screen::IconButton(info, "EditName", "icon_edit", style::Blue, Top, {400, -870}, 96);

    Picture(info, "LevelBadge", "circle", Hex(style::Violet), Top, {-400, -975}, {96, 96});
    Text* level = Label(info, "Level", "1", style::BodySize, style::LabelOn(style::Violet), Top, {-400, -975}, {80, 70});
    level->bold = true;
    page.textLevel = level;
    Slider* bar = screen::Bar(info, "ExpBar", style::Teal, Top, {60, -975}, {760, 44}, false);
    // A display only: the player must not be able to drag the experience.
    bar->SetInteractable(false);
    page.sliderExpBar = bar;

    page.textBestScore = BestCard(info, "BestScore", tr("BEST SCORE"), -255, style::Gold);
    // Despite its name, textTurn receives the best star count in SetMyPage.
    page.textTurn = BestCard(info, "BestStars", tr("BEST GAME"), 255, style::Gold);
    page.textCountPlay = StatRow(info, "CountPlay", tr("Games played"), -1260);
    page.textCountBreakBricks = StatRow(info, "CountBreakBricks", tr("Bricks broken"), -1355);
    page.textCountAllClear = StatRow(info, "CountAllClear", tr("All clears"), -1450);
    page.textCountLuckyBonus = StatRow(info, "CountLuckyBonus", tr("Lucky bonuses"), -1545);
    page.textCountHighestCombo = StatRow(info, "CountHighestCombo", tr("Combos"), -1640);
    page.btnStats = screen::TextButton(info, "GameStatsButton", tr("STATISTICS BY GAME"), style::Violet, Top, {0, -1770},
                                       {640, 110});
}

GameObject* BuildPanelMyPage(GameObject* parent) {
    panel::Frame frame = panel::MakeFrame(parent, "PanelMyPage", tr("PROFILE"));
    auto* page = frame.root->AddComponent<PanelMyPage>();
    page->canvasGroup = frame.group;
    // The back button goes through the page's own Close, which may close only an inner layer and
    // leave the page open.
    screen::OnClick(frame.back, page, [page] { page->Close(); });
    BuildInfoGroup(frame.root, *page);
    page->panelMyPageScroll = BuildCarousel(frame.root, *page);
    // Takes the same place as the carousel's buttons; SetInfoGroup shows this one just when it
    // hides those.
    page->btnChange = screen::TextButton(frame.root, "ChangeIcon", tr("CHANGE ICON"), style::Blue, Top, {0, ButtonsY},
                                         {420, 110});
    page->statsSheet = BuildGameStatsSheet(frame.root);
    return frame.root;
}

}  // namespace

// Needs to run before the page is instantiated by its resource name.
void RegisterMyPageResources() {
    Resources::Register("Panel/PanelMyPage", BuildPanelMyPage);
    RegisterProfilePopups();
}

}  // namespace quillet
