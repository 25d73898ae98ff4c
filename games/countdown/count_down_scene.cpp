#include "games/countdown/count_down_scene.h"

#include "core/bricks/brick.h"
#include "core/bricks/numbered_brick.h"
#include "core/bricks/numbered_brick_template.h"
#include "core/hud/play_sfx.h"
#include "core/input/pointer_input_controller.h"
#include "core/input/standalone_input_controller.h"
#include "core/input/tap_input_controller.h"
#include "core/state/game_ids.h"
#include "core/themes/set_theme_color.h"
#include "games/common/puzzle_board.h"
#include "games/countdown/count_down_column_button.h"
#include "games/countdown/count_down_effects.h"
#include "games/falling_loop/falling_hud.h"
#include "games/countdown/game_controller_countdown.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/i18n/translate.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "profile/data.h"

#include <string>

namespace quillet {

namespace {

// The layout is drawn on a 1080 × 1920 board centred in the parent; the backdrop fills the parent.
constexpr Vector2 BoardSize{1080, 1920};
constexpr float FieldBottom = 250;      // lower edge of the field on the board
constexpr float ButtonCentre = 122;     // centre line of the column buttons
constexpr float ButtonShare = 0.86f;    // button side as a share of the cell
constexpr float FrameMargin = 34;       // the frame around the field, past the columns' corners
// Above the field's frame (its top at 1692): one line of captions and, below it, one line on which
// the score and the star count stand and the preview plate is centred, clear of the frame.
constexpr float CaptionLine = 1878;     // centre of the captions
constexpr float ValueFloor = 1722;      // lower edge of the score and the star count
constexpr float ValueCentre = 1772;     // centre of the star icon and the preview plate

Text* AddLabel(GameObject* parent, const char* name, std::string text, int size, TextAnchor alignment) {
    Text* label = ui::MakeText(parent, name, std::move(text), size);
    label->alignment = alignment;
    label->bold = true;
    label->horizontalOverflow = Text::HorizontalWrap::Overflow;
    return label;
}

GameObject* BuildCountDownBrick(GameObject* parent) {
    GameObject* root = BuildNumberedBrick(parent);
    if (auto* brick = root->GetComponent<NumberedBrick>()) {
        brick->moveDuration = CountDownSlideTime;
        brick->floorSprite = "brick_floor";
    }
    return root;
}

GameObject* BuildColumn(GameObject* parent) {
    GameObject* root = CreateObject(std::string(CountDownColumnResource), parent);
    // Pressed and dragged over by the tap controller: it must take pointer hits.
    Image* image = BoardImage(root, "column_bg", Color::White(), true);
    root->AddComponent<Brick>()->sprite = image;
    // Tinted as an empty cell; the game sets each column's strength through its alpha.
    auto* tint = root->AddComponent<SetThemeColor>();
    tint->colorType = ColorType::Empty;
    tint->setAlpha = false;
    return root;
}

// The score at the top, the stars at the left and the next brick at the right.
FallingHud* BuildHud(GameObject* board, FallingGameController& game) {
    GameObject* hud = BoardChild(board, "Hud", {0, 0}, {BoardSize.x / 2, (ValueFloor + BoardSize.y) / 2},
                            {BoardSize.x, BoardSize.y - ValueFloor});
    auto* counters = hud->AddComponent<FallingHud>();
    // Positions on the board, as children of the HUD (anchored at its lower-left corner).
    auto at = [](float x, float y) { return Vector2{x, y - ValueFloor}; };
    constexpr float CaptionHeight = 50, ValueHeight = 100;
    auto placed = [](Text* label, Vector2 position, Vector2 size) {
        RectTransform& rect = label->gameObject().transform();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return label;
    };
    auto caption = [&](GameObject* parent, const std::string& text, float x) {
        return placed(AddLabel(parent, "Caption", text, 38, TextAnchor::MiddleCenter), at(x, CaptionLine),
                      {300, CaptionHeight});
    };
    // The score and the star count stand on one line: the same size, both aligned to its floor.
    auto value = [&](GameObject* parent, const char* name, TextAnchor alignment, float x, float width) {
        return placed(AddLabel(parent, name, "0", 80, alignment), at(x, ValueFloor + ValueHeight / 2),
                      {width, ValueHeight});
    };

    GameObject* score = BoardChild(hud, "Score", {0, 0}, {0, 0}, {0, 0});
    counters->captions.emplace_back(caption(score, tr("SCORE"), BoardSize.x / 2));
    counters->score = value(score, "Value", TextAnchor::LowerCenter, BoardSize.x / 2, 460);

    GameObject* stars = BoardChild(hud, "Stars", {0, 0}, {0, 0}, {0, 0});
    BoardImage(BoardChild(stars, "Icon", {0, 0}, at(130, ValueCentre), {100, 100}), "star", Color::White());
    counters->stars = value(stars, "Count", TextAnchor::LowerLeft, 265, 150);

    GameObject* next = BoardChild(hud, "Next", {0, 0}, {0, 0}, {0, 0});
    counters->captions.emplace_back(caption(next, tr("NEXT"), BoardSize.x - 170));
    GameObject* plate = BoardChild(next, "Plate", {0, 0}, at(BoardSize.x - 170, ValueCentre), {140, 140});
    counters->plate = BoardImage(plate, "panel", Color::White());
    // The preview never takes pointer hits, so a drag across it steers nothing.
    GameObject* point = BoardChild(plate, "NextBrickPoint", {0.5f, 0.5f}, {0, 0}, {116, 116});
    point->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    game.nextBrickPoint = point;
    return counters;
}

// The object's graphic takes the theme's colour of `type`, now and on every theme change.
void Themed(GameObject& object, ColorType type) { object.AddComponent<SetThemeColor>()->colorType = type; }

void BuildColumnButtons(GameObject* board, FallingGameController& game, const CountDownSceneDef& def,
                        float fieldLeft) {
    GameObject* row = BoardChild(board, "ColumnButtons", {0, 0}, {BoardSize.x / 2, ButtonCentre}, {BoardSize.x, def.cellSize});
    const float side = def.cellSize * ButtonShare;
    for (int i = 0; i < FallingGameController::Columns; ++i) {
        const float x = fieldLeft + def.cellSize * (static_cast<float>(i) + 0.5f);
        GameObject* object = BoardChild(row, ("ColumnButton" + std::to_string(i)).c_str(), {0, 0.5f}, {x, 0}, {side, side});
        Image* plate = BoardImage(object, "button_round", Color::White(), true);
        Themed(*object, ColorType::Field);
        auto* button = object->AddComponent<Button>();
        button->targetGraphic = plate;
        auto* binding = object->AddComponent<CountDownColumnButton>();
        binding->column = i;
        binding->game = &game;
        GameObject* up = BoardChild(object, "Up", {0.5f, 0.5f}, {0, 0}, {side * 0.62f, side * 0.62f});
        BoardImage(up, "icon_raise", Color::White());
        Themed(*up, ColorType::Text);
        GameObject* down = BoardChild(object, "Down", {0.5f, 0.5f}, {0, 0}, {side * 0.62f, side * 0.62f});
        BoardImage(down, "icon_lower", Color::White());
        Themed(*down, ColorType::Text);
        down->SetActive(false);
        game.ButtoinUpImage[static_cast<std::size_t>(i)] = up;
        game.ButtoinDownImage[static_cast<std::size_t>(i)] = down;
    }
}

}  // namespace

void RegisterCountDownResources() {
    if (!Resources::Has(std::string(NumberedBrickResource))) RegisterNumberedBrickTemplate();
    Resources::Register(std::string(CountDownBrickResource), BuildCountDownBrick);
    Resources::Register(std::string(CountDownColumnResource), BuildColumn);
    RegisterCountDownEffects();
}

GameObject* BuildCountDownGame(GameObject* parent, const CountDownSceneDef& def) {
    RegisterCountDownResources();
    GameObject* root = CreateObject(std::string(def.gameId), parent);
    // Every reference is set before the controller wakes.
    root->SetActive(false);
    root->transform().StretchToParent();
    FallingGameController* game =
        def.addController ? def.addController(*root) : root->AddComponent<GameController_CountDown>();
    root->AddComponent<StandaloneInputController>();
    game->bricksCount = {FallingGameController::Columns, def.rows};
    game->speed = def.speed;
    game->fallSpeed = def.fallSpeed;
    game->coinProbability = def.coinProbability;
    game->brickTemplate = std::string(CountDownBrickResource);
    game->columnTemplate = std::string(CountDownColumnResource);
    game->spawnColumns = true;
    game->landingSfx = BoardSound(root, "LandingSfx", "sound_puzzle_landing", 0.95f, 1.05f);
    game->mergingSfx = BoardSound(root, "MergingSfx", "sound_puzzle_merging", 0.9f, 1.1f);

    // Drags that leave the columns land on the backdrop, which the tap controller ignores by its name.
    GameObject* backdrop = CreateObject(std::string(TapInputController::FieldBackgroundName), root);
    backdrop->transform().StretchToParent();
    Image* backdropImage = BoardImage(backdrop, "", Color::White(), true);
    game->backdrop = backdrop;

    GameObject* board = BoardChild(root, "Board", {0.5f, 0.5f}, {0, 0}, BoardSize);
    const Vector2 fieldSize{def.cellSize * FallingGameController::Columns, def.cellSize * static_cast<float>(def.rows)};
    const float fieldLeft = (BoardSize.x - fieldSize.x) / 2;
    const Vector2 fieldCentre{BoardSize.x / 2, FieldBottom + fieldSize.y / 2};

    GameObject* frame = BoardChild(board, "FieldFrame", {0, 0}, fieldCentre,
                              {fieldSize.x + 2 * FrameMargin, fieldSize.y + 2 * FrameMargin});
    Image* frameImage = BoardImage(frame, "panel", Color::White());

    GameObject* columns = BoardChild(board, "Columns", {0, 0}, fieldCentre, fieldSize);
    if (!def.swipeSteering) columns->AddComponent<TapInputController>();
    game->columnsParent = columns;

    auto* countDown = dynamic_cast<GameController_CountDown*>(game);
    GameObject* strips = countDown ? BoardChild(board, "LandingLines", {0, 0}, fieldCentre, fieldSize) : nullptr;
    for (int i = 0; countDown && i < FallingGameController::Columns; ++i) {
        GameObject* strip = BoardChild(strips, ("LandingLine" + std::to_string(i)).c_str(), {0, 0},
                                  {def.cellSize * (static_cast<float>(i) + 0.5f), fieldSize.y / 2},
                                  {def.cellSize, fieldSize.y});
        countDown->backLandingLineImage[static_cast<std::size_t>(i)] =
            BoardImage(strip, "countdown_landing_strip", Color::White().WithAlpha(0.55f));
        strip->SetActive(false);
    }

    // Presses go through the bricks to the column backgrounds underneath.
    GameObject* fieldObject = BoardChild(board, "Field", {0, 0}, fieldCentre, fieldSize);
    fieldObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    game->fieldTransform = fieldObject;

    // Swipes are read over the whole field, above the columns: a column takes the clicks that reach
    // it, so a tap on one would never come to a swipe controller below.
    if (def.swipeSteering) {
        GameObject* swipes = BoardChild(board, "SwipeArea", {0, 0}, fieldCentre, fieldSize);
        BoardImage(swipes, "", Color::Clear(), true);
        swipes->AddComponent<PointerInputController>();
    }

    FallingHud* hud = BuildHud(board, *game);
    game->hud = hud;
    hud->background = backdropImage;
    hud->field = frameImage;
    if (def.columnButtons) BuildColumnButtons(board, *game, def, fieldLeft);
    if (!def.starCounter)
        if (GameObject* stars = board->Find("Hud/Stars")) stars->SetActive(false);

    root->SetActive(true);
    return root;
}

void BuildCountDownPlayScene() {
    GameObject* canvas = ui::CreateCanvas("Canvas");
    BuildCountDownGame(canvas);
}

bool RegisterCountDownPlayScene() {
    const std::string name(Data::scene_play);
    if (SceneManager::IsRegistered(name)) return false;
    SceneManager::Register(name, BuildCountDownPlayScene);
    return true;
}

}  // namespace quillet
