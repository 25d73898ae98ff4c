#include "games/common/puzzle_board.h"

#include "core/hud/play_sfx.h"
#include "core/hud/score_counter.h"
#include "core/hud/top_score_counter.h"
#include "core/themes/set_theme_background.h"
#include "core/themes/set_theme_color.h"
#include "platform/audio/audio_clips.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "profile/data.h"

#include <string>

namespace quillet {

namespace {
constexpr float HudCentre = 1760;

// A HUD number at the foot of its box; a long score shrinks (down to half the size) to stay inside
// its box instead of running into the neighbouring one.
Text* BoardValue(GameObject* box, int size) {
    Text* value = BoardLabel(box, "Value", "0", size);
    value->alignment = TextAnchor::LowerCenter;
    value->resizeTextForBestFit = true;
    value->resizeTextMaxSize = size;
    value->resizeTextMinSize = size / 2;
    return value;
}
}  // namespace

GameObject* BoardChild(GameObject* parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = CreateObject(name, parent);
    auto& rect = object->transform();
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
    label->horizontalOverflow = Text::HorizontalWrap::Overflow;
    label->gameObject().AddComponent<SetThemeColor>()->colorType = ColorType::Text;
    return label;
}

PlaySfx* BoardSound(GameObject* parent, const char* name, std::string_view sound, float minPitch, float maxPitch) {
    auto* sfx = CreateObject(name, parent)->AddComponent<PlaySfx>();
    sfx->source.clip = AudioClips::Load(std::string(Data::path_sound) + std::string(sound));
    sfx->minPitch = minPitch;
    sfx->maxPitch = maxPitch;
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

    built.board = BoardChild(built.root, "Board", {0.5f, 0.5f}, {0, 0}, PuzzleBoardSize);
    const Vector2 centre{PuzzleBoardSize.x / 2, def.fieldCentreY};
    GameObject* frame = BoardChild(built.board, "FieldFrame", {0, 0}, centre,
                                   def.fieldSize + Vector2{2 * def.frameMargin, 2 * def.frameMargin});
    BoardImage(frame, "panel", Color::White());
    frame->AddComponent<SetThemeColor>()->colorType = ColorType::Field;
    built.field = BoardChild(built.board, "Field", {0, 0}, centre, def.fieldSize);

    GameObject* hud = BoardChild(built.board, "Hud", {0, 0}, {PuzzleBoardSize.x / 2, HudCentre}, {PuzzleBoardSize.x, 240});
    GameObject* score = BoardChild(hud, "Score", {0.5f, 0.5f}, {0, 0}, {460, 200});
    BoardLabel(score, "Caption", "SCORE", 38)->alignment = TextAnchor::UpperCenter;
    BoardValue(score, 88)->gameObject().AddComponent<ScoreCounter>();
    // As tall as the score's box, with a caption of the same size: both captions share one line.
    GameObject* best = BoardChild(hud, "Best", {0, 0.5f}, {170, 0}, {280, 200});
    BoardLabel(best, "Caption", "BEST", 38)->alignment = TextAnchor::UpperCenter;
    BoardValue(best, 56)->gameObject().AddComponent<TopScoreCounter>();
    return built;
}

}  // namespace quillet
