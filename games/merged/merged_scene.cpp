/*
 * Draws the game's pictures in code, registers them and the templates by name, and assembles the
 * playable board. BuildMergedGame registers first, builds the shared puzzle board, adds the
 * controller and fills in its settings, then adds the plate and the draggable piece under the
 * field. Names tie the parts together: the controller gets its template names as strings, and
 * images name their pictures the same way.
 */
#include "games/merged/merged_scene.h"

#include "core/bricks/numbered_brick_template.h"
#include "core/hud/play_sfx.h"
#include "core/motion/piece_drag.h"
#include "core/state/game_ids.h"
#include "core/themes/set_theme_color.h"
#include "games/common/puzzle_board.h"
#include "games/merged/game_controller_merged.h"
#include "games/merged/merged_brick.h"
#include "games/merged/next_brick_controller.h"
#include "platform/art/art_draw.h"
#include "platform/art/art_library.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <string>

namespace quillet {

namespace {

constexpr float TrayHeight = 400;    // the piece's room under the field
constexpr float PieceScale = 0.85f;  // a resting piece is drawn a little smaller

// The picture of the highest brick: a burst ready to go off.
void DrawMaxBrick(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    art::FillStar(cr, w / 2, h / 2, r * 0.95, r * 0.42, 8, ArtColor::White(), -art::Pi / 2, 0.1);
    art::FillCircle(cr, w / 2, h / 2, r * 0.3, ArtColor::White(0.55));
}

// A soft rounded plate behind a piece of two bricks.
void DrawPairPlate(cairo_t* cr, double w, double h) {
    art::FillRoundedRect(cr, {0, 0, w, h}, h * 0.3, ArtColor::White(0.35));
}

// A flash of light with a ring of sparks, white, tinted by nothing.
void DrawBlast(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2;
    // The outer stop has zero alpha, so the glow fades out at the circle's edge instead of ending
    // in a hard rim.
    art::SetRadialGradient(cr, w / 2, h / 2, 0, r, {{0, ArtColor::White(0.95)}, {0.55, ArtColor::Hex(0xffd27a, 0.7)},
                                                      {1, ArtColor::Hex(0xff7a3c, 0)}});
    art::CirclePath(cr, w / 2, h / 2, r);
    cairo_fill(cr);
    art::FillStar(cr, w / 2, h / 2, r * 0.9, r * 0.25, 12, ArtColor::White(0.8), 0, 0.05);
}

// Passed to BuildNumberedBrick so that the shared brick layout carries a MergedBrick, the type the
// controller's merge code casts to.
NumberedBrick* AddMergedBrick(GameObject& root) { return root.AddComponent<MergedBrick>(); }

GameObject* BuildBrick(GameObject* parent) {
    GameObject* root = BuildNumberedBrick(parent, AddMergedBrick);
    root->SetName(std::string(MergedBrickResource));
    return root;
}

GameObject* BuildEmptyCell(GameObject* parent) {
    GameObject* root = CreateObject(std::string(MergedEmptyCellResource), parent);
    root->transform().sizeDelta = {172, 172};
    auto* image = root->AddComponent<Image>();
    image->sprite = "brick";
    image->raycastTarget = false;
    root->AddComponent<SetThemeColor>()->colorType = ColorType::Empty;
    return root;
}

// The blast is a stretched child, so it follows the size the controller gives the root. It grows
// from 0.2 to full size in 0.3 s, then fades from 0.4 s to 0.95 s, just inside the 1 s
// ExplosionTime after which the controller destroys the effect.
GameObject* BuildExplosion(GameObject* parent) {
    GameObject* root = CreateObject(std::string(MergedExplosionEffect), parent);
    root->transform().sizeDelta = {560, 560};
    GameObject* blast = CreateObject("Blast", root);
    blast->transform().StretchToParent();
    auto* image = blast->AddComponent<Image>();
    image->sprite = "merged_blast";
    image->raycastTarget = false;
    blast->transform().localScale = {0.2f, 0.2f};
    UiTween::Scale(blast, 1.0f, 0.3f).SetEase(Ease::OutCubic);
    UiTween::Fade(image, 0, 0.55f).SetDelay(0.4f).SetEase(Ease::InQuad);
    return root;
}

}  // namespace

void RegisterMergedResources() {
    if (!Resources::Has(std::string(NumberedBrickResource))) RegisterNumberedBrickTemplate();
    auto& art = ArtLibrary::Instance();
    // merged_x is also the default of MergedBrick::xBrick, and the other two names are repeated
    // where their images are built, so a rename has to be made in both places.
    art.Register("merged_x", {180, 180, DrawMaxBrick});
    art.Register("merged_pair", {400, 200, DrawPairPlate, 60});
    art.Register("merged_blast", {256, 256, DrawBlast});
    Resources::Register(std::string(MergedBrickResource), BuildBrick);
    Resources::Register(std::string(MergedEmptyCellResource), BuildEmptyCell);
    // The controller asks for this effect by the literal "DestroyVFX", so the constant must keep
    // that value.
    Resources::Register(std::string(MergedExplosionEffect), BuildExplosion);
}

GameObject* BuildMergedGame(GameObject* parent, const MergedSceneDef& def) {
    RegisterMergedResources();
    PuzzleBoardDef boardDef;
    boardDef.cells = {static_cast<float>(def.size), static_cast<float>(def.size)};
    boardDef.trayHeight = TrayHeight;
    const PuzzleBoard board = BuildPuzzleBoard(parent, GameIds::Merged, boardDef);
    auto* game = board.root->AddComponent<GameController_Merged>();
    game->backdrop = board.backdrop;
    game->bricksCount = {def.size, def.size};
    game->coinProbability = def.coinProbability;
    game->fieldTransform = board.field;
    game->brickTemplate = std::string(MergedBrickResource);
    game->emptyBrickTemplate = std::string(MergedEmptyCellResource);
    game->clickSfx = BoardSound(board.root, "ClickSfx", "sound_puzzle_click", 0.95f, 1.05f);
    game->landingSfx = BoardSound(board.root, "LandingSfx", "sound_puzzle_landing", 0.95f, 1.05f);
    game->mergingSfx = BoardSound(board.root, "MergingSfx", "sound_puzzle_merging", 0.9f, 1.1f);

    const float cell = board.layout.cellSide;
    const Vector2 rest{PuzzleBoardSize.x / 2, board.trayCentreY};
    // The plate is sized for the piece at rest, so PieceScale goes into its size: 2.3 * 0.85 =
    // 1.955 cells wide, against 2 * 0.85 = 1.7 for the piece, which is shrunk through localScale
    // instead.
    GameObject* plate = BoardChild(board.board, "NextBrickPlate", {0, 0}, rest,
                                   {cell * 2.3f * PieceScale, cell * 1.15f * PieceScale});
    BoardImage(plate, "merged_pair", Color::White());
    plate->AddComponent<SetThemeColor>()->colorType = ColorType::Field;
    plate->SetActive(false);
    game->nextBrickAnimator = plate;

    GameObject* pieceObject = BoardChild(board.board, "NextBrick", {0, 0}, rest, {cell * 2, cell});
    pieceObject->transform().localScale = {PieceScale, PieceScale};
    // The whole rectangle takes the press, also between the two bricks.
    BoardImage(pieceObject, "", Color{0, 0, 0, 0}, true);
    auto* piece = pieceObject->AddComponent<NextBrickController>();
    auto* drag = pieceObject->AddComponent<PieceDrag>();
    // The lift is given in cells: the default 1.2 with a cell side of 150 gives an offset of 180.
    drag->verticalOffset = def.pieceLift * cell;
    piece->drag = drag;
    game->nextBrickController = piece;

    // Activation comes last, once the controller's settings and references are in place, so code
    // that runs on it finds them set.
    board.root->SetActive(true);
    return board.root;
}

}  // namespace quillet
