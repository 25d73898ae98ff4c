#include "games/common/puzzle_board.h"

#include "core/hud/play_sfx.h"
#include "core/hud/score_counter.h"
#include "core/hud/top_score_counter.h"
#include "core/themes/set_theme_background.h"
#include "core/themes/set_theme_color.h"
#include "platform/audio/audio_clips.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "profile/data.h"

#include <algorithm>
#include <string>

namespace quillet {

namespace {
// The header, as the count-down game's: captions on one line, the numbers standing on one floor.
constexpr float CaptionLine = 1878;
constexpr float ValueFloor = 1722;
constexpr float ValueHeight = 100;
constexpr float HeaderFloor = 1690;  // nothing of the header reaches below
constexpr float SlotWidth = 300;      // each third of the header
constexpr int CaptionSize = 38;
constexpr int ValueSize = 80;
// The room's margins: along the board's sides, and between the room and the tray, the header or
// the board's lower edge.
constexpr float SideMargin = 16;
constexpr float Gap = 24;

// Places `object` in the header slot it belongs to, a box of `height` whose middle is `y` on the board.
GameObject* InSlot(GameObject* object, float y, float height) {
    auto& rect = object->transform();
    rect.SetAnchor({0.5f, 0});
    rect.anchoredPosition = {0, y - ValueFloor};
    rect.sizeDelta = {SlotWidth, height};
    return object;
}

// A HUD number standing on the header's floor; a long score shrinks (down to half the size) to stay
// inside its box instead of running into the neighbouring one.
Text* BoardValue(GameObject* slot) {
    Text* value = BoardLabel(slot, "Value", "0", ValueSize);
    InSlot(&value->gameObject(), ValueFloor + ValueHeight / 2, ValueHeight);
    value->alignment = TextAnchor::LowerCenter;
    value->resizeTextForBestFit = true;
    value->resizeTextMaxSize = ValueSize;
    value->resizeTextMinSize = ValueSize / 2;
    return value;
}

// One third of the header centred at `x`, from its floor to the board's top, with its caption.
GameObject* HeaderSlot(GameObject* board, const char* name, std::string_view caption, float x) {
    GameObject* slot = BoardChild(board, name, {0, 0}, {x, (ValueFloor + PuzzleBoardSize.y) / 2},
                                  {SlotWidth, PuzzleBoardSize.y - ValueFloor});
    Text* label = BoardLabel(slot, "Caption", caption, CaptionSize);
    InSlot(&label->gameObject(), CaptionLine, 50);
    label->alignment = TextAnchor::MiddleCenter;
    return slot;
}

// The best score, the score and the next bricks side by side, as the count-down game's stars,
// score and next brick; without next bricks the score and the best score share the width evenly,
// so no third stands empty.
GameObject* BuildHeader(GameObject* board, bool announcesNext) {
    const float third = PuzzleBoardSize.x / 3, middle = PuzzleBoardSize.x / 2;
    const float scoreX = announcesNext ? middle : middle - third / 2 - 30;
    const float bestX = announcesNext ? third / 2 : middle + third / 2 + 30;
    BoardValue(HeaderSlot(board, "Score", tr("SCORE"), scoreX))->gameObject().AddComponent<ScoreCounter>();
    BoardValue(HeaderSlot(board, "Best", tr("BEST"), bestX))->gameObject().AddComponent<TopScoreCounter>();
    if (!announcesNext) return nullptr;
    // The next bricks stand where the numbers do.
    GameObject* next = HeaderSlot(board, "Next", tr("NEXT"), PuzzleBoardSize.x - third / 2);
    return InSlot(CreateObject("Bricks", next), ValueFloor + ValueHeight / 2, ValueHeight);
}
}  // namespace

PuzzleFieldLayout LayOutPuzzleField(const PuzzleBoardDef& def) {
    PuzzleFieldLayout out;
    const float bottom = Gap + def.trayHeight;
    out.room = {SideMargin, bottom, PuzzleBoardSize.x - 2 * SideMargin, HeaderFloor - Gap - bottom};
    if (def.cells.x <= 0 || def.cells.y <= 0) return out;
    const Vector2 inner = Vector2{out.room.width, out.room.height} - Vector2{2, 2} * PuzzleFrameMargin;
    out.cellSide = std::max(0.0f, std::min(inner.x / def.cells.x, inner.y / def.cells.y));
    const Vector2 size = def.cells * out.cellSide;
    const Vector2 centre = out.room.Center();
    out.field = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    return out;
}

GameObject* BoardChild(GameObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = CreateObject(name, parent);
    auto& rect = object->transform();
    // The anchor is a single point, so the size below is the object's full size and not a
    // difference from its parent's.
    rect.SetAnchor(anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

Image* BoardImage(GameObject* object, std::string_view sprite, Color color, bool hitByPointer) {
    auto* image = object->AddComponent<Image>();
    image->sprite = std::string(sprite);
    image->color = color;
    image->raycastTarget = hitByPointer;
    return image;
}

Text* BoardLabel(GameObject* parent, const char* name, std::string_view text, int size) {
    Text* label = ui::MakeText(parent, name, std::string(text), size);
    label->bold = true;
    // A text wider than its box runs past the edge on one line instead of wrapping.
    label->horizontalOverflow = Text::HorizontalWrap::Overflow;
    label->gameObject().AddComponent<SetThemeColor>()->colorType = ColorType::Text;
    return label;
}

PlaySfx* BoardSound(GameObject* parent, const char* name, std::string_view sound, float minPitch, float maxPitch) {
    auto* sfx = CreateObject(name, parent)->AddComponent<PlaySfx>();
    sfx->source.clip = AudioClips::Load(std::string(Data::path_sound) + std::string(sound));
    sfx->minPitch = minPitch;
    sfx->maxPitch = maxPitch;
    // Activating the finished tree must stay silent; the sound waits until it is asked for.
    sfx->playOnAwake = false;
    return sfx;
}

PuzzleBoard BuildPuzzleBoard(GameObject* parent, std::string_view gameId, const PuzzleBoardDef& def) {
    PuzzleBoard built;
    built.root = CreateObject(std::string(gameId), parent);
    // Every reference is set before the controller wakes.
    built.root->SetActive(false);
    built.root->transform().StretchToParent();

    GameObject* backdrop = CreateObject("Background", built.root);
    backdrop->transform().StretchToParent();
    BoardImage(backdrop, "", Color::White());
    backdrop->AddComponent<SetThemeBackground>();
    built.backdrop = backdrop;

    built.board = BoardChild(built.root, "Board", {0.5f, 0.5f}, {0, 0}, PuzzleBoardSize);
    built.layout = LayOutPuzzleField(def);
    built.trayCentreY = (Gap + def.trayHeight) / 2;
    const Rect& field = built.layout.field;
    const Vector2 size{field.width, field.height};
    GameObject* frame = BoardChild(built.board, "FieldFrame", {0, 0}, field.Center(),
                                   size + Vector2{2, 2} * PuzzleFrameMargin);
    BoardImage(frame, "panel", Color::White());
    frame->AddComponent<SetThemeColor>()->colorType = ColorType::Field;
    built.field = BoardChild(built.board, "Field", {0, 0}, field.Center(), size);

    GameObject* hud = BoardChild(built.board, "Hud", {0, 0}, {0, 0}, {0, 0});
    built.next = BuildHeader(hud, def.announcesNext);
    return built;
}

}  // namespace quillet
