/*
 * Colours the play scene's controls and builds the column they sit in. RoundButton hands a
 * button's face to Plate and its icon to Ink; each of those writes a fixed colour when own colours
 * are given, and otherwise attaches a theme follower through Follow.
 */
#include "screens/play/themed_hud.h"

#include "core/themes/set_theme_color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/graphic.h"

namespace quillet::themed {
namespace {

void Follow(Graphic& graphic, ColorType type, float alpha) {
    graphic.color.a = alpha;
    auto* follow = graphic.gameObject().AddComponent<SetThemeColor>();
    follow->colorType = type;
    follow->setAlpha = false;
}

}  // namespace

void Plate(Graphic& graphic, const std::optional<HudColors>& own) {
    if (own)
        graphic.color = own->plate;
    else
        Follow(graphic, ColorType::Field, 1);
}

void Ink(Graphic& graphic, float alpha, const std::optional<HudColors>& own) {
    if (own)
        graphic.color = own->ink.WithAlpha(alpha);
    else
        Follow(graphic, ColorType::Text, alpha);
}

void RoundButton(GameObject& button, const std::optional<HudColors>& own) {
    if (auto* face = button.GetComponent<Graphic>()) Plate(*face, own);
    if (GameObject* icon = button.Find("Icon"))
        if (auto* ink = icon->GetComponent<Graphic>()) Ink(*ink, 1, own);
}

GameObject* Column(GameObject* parent, const char* name) {
    GameObject* column = CreateObject(name, parent);
    RectTransform& rect = column->transform();
    // Both anchors share x 0.5, so sizeDelta.x is the real width, 1080. In y they span 0 to 1, so
    // the 0 there means the parent's full height.
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {0.5f, 1};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {ColumnWidth, 0};
    return column;
}

}  // namespace quillet::themed
