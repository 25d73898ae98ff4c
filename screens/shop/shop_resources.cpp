/*
 * Builds the object trees of the shop panel and the buy popup in code and hands their parts to the
 * components that drive them. RegisterShopResources ties each builder to a name, and a later
 * Resources::Instantiate with that name, as in PopupBuy::Obtain, runs it. Small helpers make the
 * button, amount and price tag of a card; the builders place the cards, store references by index
 * and bind clicks with the same index. Texts left blank here are for those components to fill.
 */
#include "screens/shop/shop_resources.h"

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/art/panel_art.h"
#include "screens/common/click_binding.h"
#include "screens/common/screen_style.h"
#include "screens/common/screen_widgets.h"
#include "screens/common/panel_frame.h"
#include "screens/shop/panel_shop.h"
#include "screens/shop/popup_buy.h"
#include "screens/shop/store_card.h"
#include "shell/util/button_base.h"

#include <fmt/format.h>

#include <string>

namespace quillet {
namespace {

using namespace style::anchor;

using screen::Box;
using screen::Label;
using screen::Picture;

constexpr Vector2 CardSize{320, 290};
// Distance between neighbouring cards: 320 of card plus a gap of 20. The three columns lie at
// -340, 0 and 340.
constexpr float CardStep = 340;

using style::Hex;

Text* Heading(GameObject* parent, std::string name, std::string text, float y) {
    // The width matches a row of three cards, 2 * 340 + 320 = 1000, so the left-aligned text
    // starts at the first card's edge.
    return Label(parent, std::move(name), std::move(text), style::CaptionSize, Hex(style::TextMuted), Top, {0, y},
                 {1000, 56}, TextAnchor::MiddleLeft);
}

// A pressable card with the press effect; its picture sits in the upper half.
Button* CardButton(GameObject* parent, std::string name, float x, float y, std::string picture) {
    GameObject* card = panel::Card(parent, std::move(name), Top, {x, y}, CardSize);
    auto* face = card->GetComponent<Image>();
    // The card's own image takes the pointer and serves as the button's graphic, so the whole card
    // can be pressed, not just the picture.
    face->raycastTarget = true;
    auto* button = card->AddComponent<Button>();
    button->targetGraphic = face;
    card->AddComponent<ButtonBase>();
    Image* art = Picture(card, "Picture", std::move(picture), Color::White(), Centre, {0, 52}, {140, 140});
    art->preserveAspect = true;
    return button;
}

// The amount under the picture, led by the currency's picture when there is one.
Text* Amount(GameObject* card, std::string icon) {
    if (icon.empty()) {
        Text* amount = Label(card, "Amount", "", style::BodySize, Hex(style::Gold), Centre, {0, -48}, {280, 56});
        amount->bold = true;
        return amount;
    }
    // Icon and text sit side by side: the icon spans -116 to -68 and the 180 wide text starts at
    // -66, left-aligned so that short and long amounts keep the same distance from the icon.
    Picture(card, "AmountIcon", std::move(icon), Color::White(), Centre, {-92, -48}, {48, 48});
    Text* amount = Label(card, "Amount", "", style::BodySize, Hex(style::Gold), Centre, {24, -48}, {180, 56},
                         TextAnchor::MiddleLeft);
    amount->bold = true;
    return amount;
}

// The price strip along the card's foot: an optional currency picture and the price text.
Text* PriceTag(GameObject* card, std::string_view fillHex, std::string icon) {
    Image* tag = Picture(card, "Price", "button", Hex(fillHex), Centre, {0, -108}, {240, 62});
    if (!icon.empty()) Picture(&tag->gameObject(), "Icon", std::move(icon), Color::White(), {0, 0.5f}, {40, 2}, {46, 46});
    Text* price = Label(&tag->gameObject(), "Text", "", 34, style::LabelOn(fillHex), Centre, {icon.empty() ? 0.0f : 18.0f, 2},
                        {150, 50});
    price->bold = true;
    return price;
}

StoreCard* BuildStoreCard(GameObject* root) {
    GameObject* layer = screen::Fill(root, "StoreCard");
    // IsShown reads this object's own active flag, so the card has to start switched off. It also
    // stays off while the fields below are set.
    layer->SetActive(false);
    screen::Dimmer(layer, "Dim", 0.75f);
    GameObject* box = Box(layer, "Box", Centre, {0, 0}, {820, 900});
    screen::Sheet(box, "Sheet", {0, 0}, {820, 900});
    Image* band = Picture(box, "Band", "button", Hex(style::Pink), Centre, {0, 360}, {520, 90});
    Label(&band->gameObject(), "Text", tr("TEST STORE"), style::BodySize, Color::White(), Centre, {0, 2}, {480, 70})->bold = true;
    Image* pack = Picture(box, "Pack", "", Color::White(), Centre, {0, 140}, {280, 280});
    pack->preserveAspect = true;
    Text* amount = Label(box, "Amount", "", style::HeadingSize, Hex(style::TextLight), Centre, {0, -60}, {700, 80});
    amount->bold = true;
    Text* price = Label(box, "Price", "", style::HeadingSize, Hex(style::Gold), Centre, {0, -140}, {700, 80});
    price->bold = true;
    Label(box, "Note", tr("Test purchase: nothing is charged."), style::CaptionSize, Hex(style::TextMuted), Centre, {0, -215},
          {740, 56});

    auto* card = layer->AddComponent<StoreCard>();
    card->imagePack = pack;
    card->textAmount = amount;
    card->textPrice = price;
    card->buttonCancel = screen::TextButton(box, "Cancel", tr("CANCEL"), style::Blue, Centre, {-195, -340}, {340, 140});
    card->buttonConfirm = screen::TextButton(box, "Buy", tr("BUY"), style::Green, Centre, {195, -340}, {340, 140});
    return card;
}

GameObject* BuildPanelShop(GameObject* parent) {
    panel::Frame frame = panel::MakeFrame(parent, "PanelShop", tr("SHOP"));
    GameObject* root = frame.root;
    auto* shop = root->AddComponent<PanelShop>();
    shop->canvasGroup = frame.group;
    screen::OnClick(frame.back, shop, [shop] { shop->Close(); });

    Heading(root, "FreeHeading", tr("FREE GIFTS"), -330);
    const float freeY = -500;
    const char* freeArt[2] = {"gem", "coin"};
    // Taken from the panel's constants, so the cards read +3 and +19 and change with them.
    const int freeValue[2] = {PanelShop::freeGemValue, PanelShop::freeCoinValue};
    for (int i = 0; i < 2; ++i) {
        // i - 1 gives the columns -340 and 0; the third, at 340, is left for the remove-ads card.
        // The same i selects the reward in Click_Free, so the gems must stay first.
        Button* button = CardButton(root, i == 0 ? "FreeGem" : "FreeCoin", (i - 1) * CardStep, freeY, freeArt[i]);
        GameObject* card = &button->gameObject();
        Amount(card, "")->text = fmt::format("+{}", freeValue[i]);
        PriceTag(card, style::Pink, "icon_video")->text = tr("FREE");
        // A group on the card lets the panel dim and close picture, texts and button together.
        shop->freeList[i] = card->AddComponent<CanvasGroup>();
        screen::OnClick(button, shop, [shop, i] { shop->Click_Free(i); });
    }
    Button* removeAds = CardButton(root, "RemoveAds", CardStep, freeY, "icon_no_ads");
    Amount(&removeAds->gameObject(), "")->text = tr("NO ADS");
    shop->textAds_Cost = PriceTag(&removeAds->gameObject(), style::Blue, "gem");
    shop->removeAdsItem = removeAds->gameObject().AddComponent<CanvasGroup>();
    screen::OnClick(removeAds, shop, [shop] { shop->Click_RemoveAd(); });

    Heading(root, "CoinHeading", tr("COINS"), -680);
    for (int i = 0; i < 3; ++i) {
        Button* button = CardButton(root, "CoinPack" + std::to_string(i), (i - 1) * CardStep, -850, CoinPackArtName(i));
        // Pack i keeps its texts, its object and its click under one index, within the three
        // entries of buyCoinValue and buyCoinCost; a fourth pack needs all of these arrays
        // enlarged.
        shop->textCoinValue[i] = Amount(&button->gameObject(), "coin");
        shop->textCoinCost[i] = PriceTag(&button->gameObject(), style::Blue, "gem");
        shop->listTransformCoin[i] = &button->gameObject();
        screen::OnClick(button, shop, [shop, i] { shop->Click_BuyCoin(i); });
    }

    Heading(root, "GemHeading", tr("GEMS"), -1030);
    for (int i = 0; i < 6; ++i) {
        // Two rows of three, 310 apart: the card height of 290 plus the same gap of 20. Pack 4,
        // for example, gets column 4 % 3 - 1 = 0 and the second row, so x is 0 and y is -1510.
        const float y = i < 3 ? -1200 : -1510;
        Button* button = CardButton(root, "GemPack" + std::to_string(i), (i % 3 - 1) * CardStep, y, GemPackArtName(i));
        shop->textGemValue[i] = Amount(&button->gameObject(), "gem");
        shop->textGemCost[i] = PriceTag(&button->gameObject(), style::Green, "");
        shop->listTransformGem[i] = &button->gameObject();
        screen::OnClick(button, shop, [shop, i] { shop->Click_BuyGem(i); });
    }

    // Built last, so that it is drawn over the cards it covers.
    shop->storeCard = BuildStoreCard(root);
    return root;
}

GameObject* BuildPopupBuy(GameObject* parent) {
    GameObject* root = screen::Fill(parent, "PopupBuy");
    // Kept off until the fields are set and switched on at the end: PopupBuy::Awake subscribes to
    // the two buttons and resets the view, and it skips a reference that is still null.
    root->SetActive(false);
    GameObject* view = screen::Fill(root, "View");
    auto* group = view->AddComponent<CanvasGroup>();
    screen::Dimmer(view, "Dim", 0.75f);
    GameObject* box = Box(view, "Popup", Centre, {0, 0}, {800, 820});
    screen::Sheet(box, "Sheet", {0, 0}, {800, 820});
    Text* title = Label(box, "Title", "", style::HeadingSize, Hex(style::TextLight), Centre, {0, 300}, {700, 90});
    title->bold = true;

    GameObject* coinGroup = Box(box, "CoinGroup", Centre, {0, 40}, {700, 440});
    Image* imageCoin = Picture(coinGroup, "Pack", "", Color::White(), Centre, {0, 50}, {280, 280});
    imageCoin->preserveAspect = true;
    Text* value = Label(coinGroup, "Value", "", style::HeadingSize, Hex(style::Gold), Centre, {0, -150}, {600, 90});
    value->bold = true;
    Image* imageIcon = Picture(box, "Icon", "", Color::White(), Centre, {0, 40}, {200, 200});
    GameObject* ballGroup = Box(box, "BallSkinGroup", Centre, {0, 40}, {700, 440});
    Picture(ballGroup, "Glow", "circle", Hex(style::Well), Centre, {0, 0}, {300, 300});
    Image* imageBall = Picture(ballGroup, "Ball", "", Color::White(), Centre, {0, 0}, {160, 160});

    auto* popup = root->AddComponent<PopupBuy>();
    // The same art names as on the shop's cards, in the same order, so index i shows the picture
    // the player pressed.
    for (int i = 0; i < 3; ++i) popup->spriteCoin.push_back(CoinPackArtName(i));
    for (int i = 0; i < 6; ++i) popup->spriteGem.push_back(GemPackArtName(i));
    for (int i = 0; i < kProfileIconCount; ++i) popup->spriteIcon.push_back(ProfileIconArtName(i));
    popup->imageCoin = imageCoin;
    popup->imageIcon = imageIcon;
    popup->imageBall = imageBall;
    popup->coinGroup = coinGroup;
    popup->ballSkinGroup = ballGroup;
    popup->textTitle = title;
    popup->textValue = value;
    popup->view = view;
    // The group sits on the view and fades dimmer and box together, while the opening scale
    // applies to the box alone, so the dimmer keeps its full size throughout.
    popup->canvasGroup = group;
    popup->popup = box;
    popup->buttonCancel = screen::TextButton(box, "Cancel", tr("CANCEL"), style::Blue, Centre, {-190, -300}, {330, 140});
    popup->buttonOK = screen::TextButton(box, "OK", tr("OK"), style::Green, Centre, {190, -300}, {330, 140});
    root->SetActive(true);
    return root;
}

}  // namespace

// Has to run before either template is first asked for by name, by PopupBuy::Obtain for instance.
void RegisterShopResources() {
    Resources::Register("Panel/PanelShop", BuildPanelShop);
    Resources::Register(PopupBuy::Resource, BuildPopupBuy);
}

}  // namespace quillet
