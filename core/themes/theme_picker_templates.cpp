/*
 * Builds the three object trees of the theme picker in code (a preview tile, the popup and the
 * palette button) and registers their builders under resource names. Each builder switches its
 * root off first, adds children and components, fills in the components' references and switches
 * the root on last, so the components come alive with their references in place. The trees are
 * linked by name: the palette button holds the popup's resource name and the popup holds the
 * tile's. The popup's height is worked out from the number of themes at the moment it is built.
 */
#include "core/themes/theme_picker_templates.h"

#include "core/hud/monetize_button.h"
#include "core/hud/pause.h"
#include "core/themes/theme_panel.h"
#include "core/themes/theme_picker_button.h"
#include "core/themes/theme_preview.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_root.h"

#include <fmt/format.h>

#include <string>

namespace quillet {

namespace {
// The look of the app's other popups: a violet sheet with light type, bright buttons with dark labels.
constexpr Color Sheet{0.204f, 0.169f, 0.341f, 1};
constexpr Color TextLight{0.859f, 0.835f, 0.894f, 1};
constexpr Color Ink{0.114f, 0.09f, 0.22f, 1};  // labels and icons on the bright buttons
constexpr Color PlayGreen{0.18f, 0.82f, 0.56f, 1};
constexpr Color AdvertBlue{0.37f, 0.61f, 1, 1};
constexpr Color CoinTeal{0.16f, 0.82f, 0.69f, 1};  // a token price
constexpr Color CheckGreen{0.18f, 0.82f, 0.56f, 1};
// Applies only to a popup built without a parent, which gets a canvas of its own.
constexpr int PickerSortingOrder = 30;
constexpr Vector2 TileSize{420, 250};
// TilesTop is the strip above the tiles: the title reaches 60 + 100 = 160 down and the close
// button 36 + 120 = 156. ButtonsArea is the strip below them: the buttons stand 70 up and are 140
// high, which leaves 60 free under the last row.
constexpr float TileSpacing = 36, TilesTop = 200, ButtonsArea = 270;

// Places `object` at `position` from the anchor point `anchor` of its parent, sized `size`.
void Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = object.transform();
    rect.SetAnchor(anchor);
    // With the pivot equal to the anchor, a position is the gap between matching points of object
    // and parent: anchor {1, 1} with {-16, -16} puts the top right corner 16 in from the parent's
    // top right corner.
    rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
}

Image* Picture(GameObject* parent, std::string name, std::string sprite, Vector2 anchor, Vector2 position, Vector2 size) {
    Image* image = ui::MakeImage(parent, std::move(name), std::move(sprite));
    Place(image->gameObject(), anchor, position, size);
    // Pictures lie on top of buttons and tiles, so they must let clicks through to what is beneath
    // them.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

Button* WideButton(GameObject* parent, std::string name, std::string label, Vector2 position, Color color) {
    Button* button = ui::MakeButton(parent, std::move(name), "button", std::move(label));
    Place(button->gameObject(), {0.5f, 0}, position, {460, 140});
    button->gameObject().GetComponent<Image>()->color = color;
    // The label is looked up as the child named "Text"; if there is none, the button simply keeps
    // its default lettering.
    if (GameObject* label = button->gameObject().Find("Text"))
        if (auto* text = label->GetComponent<Text>()) {
            text->color = Ink;
            text->bold = true;
            text->fontSize = 52;
        }
    return button;
}
}  // namespace

GameObject* BuildThemePreview(GameObject* parent) {
    Image* face = ui::MakeImage(parent, std::string(ThemePreviewResource), "panel");
    GameObject* root = &face->gameObject();
    root->SetActive(false);
    root->transform().sizeDelta = TileSize;
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = face;

    auto* tile = root->AddComponent<ThemePreview>();
    tile->button = button;
    // The same image is the button's graphic and the tile's background, so Refresh tints the whole
    // face with the field colour.
    tile->background.emplace_back(face);
    // The title and price start empty because the tile has no theme yet; ThemePreview::Refresh
    // writes them once SetTheme has been called.
    Text* title = ui::MakeText(root, "Name", "", 40);
    Place(title->gameObject(), {0.5f, 1}, {0, -14}, {300, 56});
    title->bold = true;
    title->alignment = TextAnchor::MiddleCenter;
    tile->title = title;
    Image* check = Picture(root, "Check", "icon_check", {1, 1}, {-16, -16}, {56, 56});
    check->color = CheckGreen;
    tile->checkMarks.emplace_back(&check->gameObject());
    // The centres fall at x = -144, -48, 48 and 144, so bricks 84 wide stand 12 apart and end at
    // 186 either side, inside the tile's half width of 210. Brick i later takes button colour i,
    // so the order matters.
    for (int i = 0; i < 4; ++i)
        tile->bricks.emplace_back(Picture(root, "Brick" + std::to_string(i), "brick", {0.5f, 0.5f},
                                          {-144.0f + 96.0f * static_cast<float>(i), 4}, {84, 84}));
    // The foot of a locked theme: a lock, what remains to pay and what it is paid in.
    tile->lock = Picture(root, "Lock", "icon_lock", {0, 0}, {22, 14}, {52, 52});
    Text* price = ui::MakeText(root, "Price", "", 44);
    Place(price->gameObject(), {0.5f, 0}, {40, 10}, {200, 60});
    price->bold = true;
    price->alignment = TextAnchor::MiddleRight;
    tile->price = price;
    // The ads icon and the token share one spot, since a price has one type and Refresh shows at
    // most one of them. Their left edge is at 170 - 28 = 142, just right of the price text, which
    // is right-aligned and ends at 40 + 100 = 140.
    tile->ads = Picture(root, "Ads", "icon_video", {0.5f, 0}, {170, 12}, {56, 56});
    tile->token = Picture(root, "Token", "token", {0.5f, 0}, {170, 12}, {56, 56});

    root->SetActive(true);
    return root;
}

GameObject* BuildThemePanel(GameObject* parent) {
    GameObject* root = CreateObject(std::string(ThemePanelResource), parent);
    root->SetActive(false);
    root->transform().StretchToParent();
    if (!parent) root->AddComponent<Canvas>()->sortingOrder = PickerSortingOrder;

    // What the player sees hangs under this child, not the root, so the popup can be closed while
    // the root and its ThemePanel stay active. It starts switched off, so the picker begins
    // closed.
    GameObject* content = CreateObject("Content", root);
    content->transform().StretchToParent();
    content->SetActive(false);
    content->AddComponent<Pause>();  // the game waits while the player picks

    Image* dim = ui::MakeImage(content, "Dim", "", Color{0, 0, 0, 0.55f});
    dim->transform().StretchToParent();  // catches every touch meant for the game below

    // Sized to its tiles: the title, a row of tiles per two themes and the buttons.
    const int themes = std::max(1, static_cast<int>(ThemeController::Instance().GetThemes().size()));
    // Rounds up for two tiles a row, matching ThemePanel's default tileColumns, which is not set
    // here; change both together. Five themes give 3 rows, a tile area of 3 * 250 + 2 * 36 = 822
    // and a window 200 + 822 + 270 = 1292 high.
    const int rows = (themes + 1) / 2;
    const float tilesHeight = static_cast<float>(rows) * TileSize.y + static_cast<float>(rows - 1) * TileSpacing;
    Image* window = ui::MakeImage(content, "Window", "popup_bg", Sheet);
    Place(window->gameObject(), {0.5f, 0.5f}, {0, 0}, {980, TilesTop + tilesHeight + ButtonsArea});
    GameObject* frame = &window->gameObject();

    Text* title = ui::MakeText(frame, "Title", tr("THEMES"), 72, TextLight);
    Place(title->gameObject(), {0.5f, 1}, {0, -60}, {700, 100});
    title->bold = true;

    Button* close = ui::MakeButton(frame, "Close", "button_round");
    Place(close->gameObject(), {1, 1}, {-36, -36}, {120, 120});
    close->gameObject().GetComponent<Image>()->color = Color{1, 0.435f, 0.596f, 1};
    Picture(&close->gameObject(), "Icon", "icon_close", {0.5f, 0.5f}, {0, 0}, {70, 70})->color = Ink;

    GameObject* tiles = CreateObject("Tiles", frame);
    // Two tiles and the gap between them take 2 * 420 + 36 = 876 of the 880 width.
    Place(*tiles, {0.5f, 1}, {0, -TilesTop}, {880, tilesHeight});

    Button* play = WideButton(frame, "Play", tr("PLAY"), {0, 70}, PlayGreen);

    // Has the same place and size as the play button, because the panel shows one or the other.
    GameObject* unlock = CreateObject("Unlock", frame);
    Place(*unlock, {0.5f, 0}, {0, 70}, {460, 140});
    // The three buttons and the spinner are stacked on one spot, so the layout has no room for two
    // of them at once; MonetizeButton is given all four.
    Button* buy = WideButton(unlock, "Buy", tr("BUY"), {0, 0}, CoinTeal);
    Button* watch = WideButton(unlock, "WatchAds", tr("WATCH AD"), {0, 0}, AdvertBlue);
    // The amount is put in after translation, so translated texts must keep the {0} placeholder.
    Button* coins = WideButton(unlock, "GetCoins", Format(tr("+{0} TOKENS"), {std::to_string(MonetizeButton::AdsReward)}), {0, 0},
                               AdvertBlue);
    Image* loading = Picture(unlock, "Loading", "spinner", {0.5f, 0.5f}, {0, 0}, {110, 110});
    loading->color = TextLight;
    auto* monetize = unlock->AddComponent<MonetizeButton>();
    monetize->buy = buy;
    monetize->watchAds = watch;
    monetize->getCoins = coins;
    monetize->loading = &loading->gameObject();

    auto* picker = root->AddComponent<ThemePanel>();
    picker->content = content;
    picker->hideButtons = {close, play};  // playing on keeps the theme on screen
    picker->themePreviewTemplate = std::string(ThemePreviewResource);
    picker->themePreviewParent = tiles;
    // Must be the spacing used for tilesHeight above, or the rows would not fit the window.
    picker->tileSpacing = TileSpacing;
    picker->playButton = &play->gameObject();
    picker->monetizeButton = monetize;

    root->SetActive(true);
    return root;
}

GameObject* BuildThemePaletteButton(GameObject* parent) {
    Image* face = ui::MakeImage(parent, std::string(ThemePaletteButtonResource), "button_round");
    GameObject* root = &face->gameObject();
    root->SetActive(false);
    root->transform().sizeDelta = {150, 150};
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = face;
    Picture(root, "Icon", "icon_palette", {0.5f, 0.5f}, {0, 0}, {92, 92})->color = Ink;
    root->AddComponent<ThemePickerButton>()->panelResource = std::string(ThemePanelResource);
    root->SetActive(true);
    return root;
}

// Has to run before any of the three names is requested. It only stores the builders, so the theme
// list is not read until a popup is actually built.
void RegisterThemePickerTemplates() {
    Resources::Register(std::string(ThemePreviewResource), [](GameObject* parent) { return BuildThemePreview(parent); });
    Resources::Register(std::string(ThemePanelResource), [](GameObject* parent) { return BuildThemePanel(parent); });
    Resources::Register(std::string(ThemePaletteButtonResource),
                        [](GameObject* parent) { return BuildThemePaletteButton(parent); });
}

}  // namespace quillet
