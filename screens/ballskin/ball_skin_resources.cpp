/*
 * Builds the ball-skin panel and its row template in code and registers both by resource name.
 * BuildPanelBallSkin makes the frame, an empty list and the picture names; the rows come later,
 * when PanelBallSkin::SetData instantiates the slot resource under that list. BuildSlot creates
 * the widgets of a row and hands references to its PanelBallSkinList, which then fills the texts
 * and decides which foot is visible. Clicks on a slot and on the back button run through bindings
 * tied to the row and the panel.
 */
#include "screens/ballskin/ball_skin_resources.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/ballskin/panel_ball_skin.h"
#include "screens/ballskin/panel_ball_skin_list.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/panel_frame.h"
#include "shell/util/button_base.h"

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;

// A slot is 20 units smaller than the steps below (320 against 340, 330 against 350), which leaves
// a gap of 20 between neighbours.
constexpr Vector2 SlotSize{320, 330};
constexpr int Columns = 3;
constexpr float ColumnStep = 340, RowStep = 350, FirstRowY = -175;  // from the list's top

using style::Hex;

// A pill at the foot of the slot with a label (and an optional picture).
GameObject* FootPill(GameObject* slot, std::string name, std::string_view fillHex, std::string label) {
    // Place and size match the Cost and Ads boxes, since SetList swaps these parts in the same
    // spot.
    Image* pill = Picture(slot, std::move(name), "button", Hex(fillHex), Centre, {0, -125}, {240, 62});
    Label(&pill->gameObject(), "Text", std::move(label), 32, style::LabelOn(fillHex), Centre, {0, 2}, {200, 50})->bold =
        true;
    // The whole pill is returned so that the caller can show and hide it together with its label.
    return &pill->gameObject();
}

GameObject* BuildSlot(GameObject* parent) {
    // The place follows from the children the list already has, so the count must be read before
    // Box adds this slot. Index 4 gives column 1 and row 1, that is x = 0 and y = -175 - 350 =
    // -525; without a parent the index is 0, at x = -340.
    const std::size_t index = parent ? parent->childCount() : 0;
    const float x = (static_cast<float>(index % Columns) - 1) * ColumnStep;
    const float y = FirstRowY - static_cast<float>(index / Columns) * RowStep;
    GameObject* slot = Box(parent, "ListSlot", Top, {x, y}, SlotSize);
    Image* face = Picture(slot, "Face", "panel", Hex(style::Sheet), Centre, {0, 0}, SlotSize, true);
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    face->gameObject().AddComponent<ButtonBase>();

    auto* row = slot->AddComponent<PanelBallSkinList>();
    row->imageBall = Picture(slot, "Ball", "", Color::White(), Centre, {0, 52}, {160, 160});
    Text* name = Label(slot, "Name", "", style::CaptionSize, Hex(style::TextLight), Centre, {0, -62}, {290, 50});
    name->bold = true;
    row->textName = name;

    // Cost, Ads, Select and Selected share the foot of the slot; SetList hides all four and then
    // shows one at most.
    GameObject* cost = Box(slot, "Cost", Centre, {0, -125}, {240, 62});
    Picture(cost, "Well", "button", Hex(style::Well), Centre, {0, 0}, {240, 62});
    // Both icons take the same place, as SetList shows only the one that matches the cost type.
    row->costIcon[0] = &Picture(cost, "Coin", "coin", Color::White(), {0, 0.5f}, {40, 2}, {50, 50})->gameObject();
    row->costIcon[1] = &Picture(cost, "Gem", "gem", Color::White(), {0, 0.5f}, {40, 2}, {50, 50})->gameObject();
    Text* price = Label(cost, "Text", "", 34, Hex(style::Gold), Centre, {20, 2}, {150, 50});
    price->bold = true;
    row->textCost = price;
    row->objCost = cost;

    // An advert price: a pill like the coin and gem prices, its adverts watched filling it from the left.
    GameObject* ads = Box(slot, "Ads", Centre, {0, -125}, {240, 62});
    Picture(ads, "Well", "button", Hex(style::Well), Centre, {0, 0}, {240, 62});
    Image* fill = Picture(ads, "Fill", "button", Hex(style::Pink).WithAlpha(0.3f), Centre, {0, 0}, {240, 62});
    fill->fillMethod = Image::FillMethod::Horizontal;
    row->sliderAds = fill;
    Picture(ads, "Video", "icon_video", Hex(style::Pink), {0, 0.5f}, {40, 2}, {46, 46});
    Text* free = Label(ads, "Text", "", 30, Hex(style::TextLight), Centre, {20, 0}, {150, 60});
    free->bold = true;
    free->lineSpacing = 0.9f;
    row->textAdsFree = free;
    row->objAds = ads;

    row->select = FootPill(slot, "Select", style::Blue, tr("USE"));
    // The chosen skin's marker: a green foot and a check badge in the corner.
    GameObject* chosen = screen::Fill(slot, "Selected");
    FootPill(chosen, "Pill", style::Green, tr("IN USE"));
    Image* badge = Picture(chosen, "Check", "circle", Hex(style::Green), {1, 1}, {-34, -34}, {62, 62});
    Picture(&badge->gameObject(), "Icon", "icon_check", Color::White(), Centre, {0, 0}, {44, 44});
    row->selected = chosen;
    // The captured row pointer is not used after the row is gone, because the binding drops clicks
    // once its target is destroyed.
    screen::OnClick(button, row, [row] { row->Click_List(); });
    return slot;
}

GameObject* BuildPanelBallSkin(GameObject* parent) {
    panel::Frame frame = panel::MakeFrame(parent, "PanelBallSkin", tr("BALLS"));
    auto* skins = frame.root->AddComponent<PanelBallSkin>();
    skins->canvasGroup = frame.group;
    skins->pListSlot = kBallSkinSlotResource;
    // GetBallSprite finds only names in this list, so it is filled through the same
    // BallSkinArtName the rows ask with.
    for (const BallSkinData& skin : skins->ballDatas) skins->ballSprites.push_back(BallSkinArtName(skin.ballName));
    screen::OnClick(frame.back, skins, [skins] { skins->Close(); });
    skins->listTransform = screen::Fill(frame.root, "List", {0, 0}, {0, panel::kContentTop});
    return frame.root;
}

}  // namespace

void RegisterBallSkinResources() {
    // The panel looks the slot up by name when its rows are made, so the order of these two
    // registrations does not matter.
    Resources::Register(kBallSkinSlotResource, BuildSlot);
    Resources::Register("Panel/PanelBallSkin", BuildPanelBallSkin);
}

}  // namespace quillet
