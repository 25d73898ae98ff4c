/*
 * Draws the pictures of the rings game with cairo and puts its object trees together in code.
 * BuildRingsGame registers the recipes and four template builders by name, lays out the board,
 * then gives the controller those names along with the field, the resting place and the sounds.
 * Builders and recipes meet only through sprite names, so a name changed on one side has to change
 * on the other. The "brick" and "flash" pictures are not registered here and must come from the
 * built-in art.
 */
#include "games/rings/rings_scene.h"

#include "core/hud/play_sfx.h"
#include "core/motion/piece_drag.h"
#include "core/state/game_ids.h"
#include "core/themes/set_theme_color.h"
#include "games/common/puzzle_board.h"
#include "games/rings/game_controller_rings.h"
#include "games/rings/next_ring_controller.h"
#include "games/rings/ring.h"
#include "games/rings/ring_patterns.h"
#include "games/rings/rings_controller.h"
#include "platform/art/art_draw.h"
#include "platform/art/art_library.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

#include <algorithm>
#include <string>

namespace quillet {

namespace {

constexpr float CellSide = 300;      // natural size of a cell template
constexpr float TrayHeight = 400;    // the piece's room under the field
constexpr float PieceScale = 0.8f;   // a resting piece is drawn a little smaller

// Ring widths as shares of the cell's half side: big, middle, small.
constexpr double RingOuter[] = {0.88, 0.62, 0.37};
// Taken off the outer share, this puts the rings at 0.88 to 0.68, 0.62 to 0.42 and 0.37 to 0.17 of
// the half side. It has to stay below 0.25, the step from the middle ring's outer edge to the
// small one's, or those two would overlap.
constexpr double RingWidth = 0.2;

// In a 256 x 256 picture r is 128, so slot 0 runs from radius 112.64 in to 87.04. `slot` indexes
// RingOuter unchecked and must be 0, 1 or 2.
void DrawRing(cairo_t* cr, double w, double h, int slot, int pattern) {
    const double r = std::min(w, h) / 2;
    const double outer = r * RingOuter[slot];
    DrawRingPattern(cr, w / 2, h / 2, outer, outer - r * RingWidth, pattern);
}

// A soft rounded square around the cell, shown where a held piece fits.
void DrawOutline(cairo_t* cr, double w, double h) {
    art::StrokeRoundedRect(cr, {w * 0.04, h * 0.04, w * 0.92, h * 0.92}, w * 0.16, w * 0.045, ArtColor::White(0.9));
}

// A glowing band, brightest along its middle, tinted by the cleared colour.
void DrawLineBand(cairo_t* cr, double w, double h) {
    art::SetLinearGradient(cr, {0, 0}, {w, 0},
                           {{0, ArtColor::White(0)}, {0.5, ArtColor::White(0.95)}, {1, ArtColor::White(0)}});
    // A radius of half the width rounds both ends of the band into half circles.
    art::RoundedRectPath(cr, {0, 0, w, h}, w / 2);
    cairo_fill(cr);
}

// The inset applies to all four sides, and a negative one lets the picture reach past its parent.
// Layers take no raycasts, so they cannot catch a press meant for something else.
Image* Layer(GameObject* parent, const char* name, const char* sprite, float inset) {
    GameObject* object = CreateObject(name, parent);
    object->transform().StretchToParent({inset, inset}, {inset, inset});
    auto* image = object->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

// The ring starts with pattern 0 and a fully transparent colour, so an empty slot shows nothing.
// On a cell of 300 the inset is 24 a side, which leaves a picture 252 wide.
Ring* BuildRing(GameObject* cell, const char* name, int slot) {
    Image* image = Layer(cell, name, RingPatternSprite(slot, 0), CellSide * 0.08f);
    image->color = Color{0, 0, 0, 0};
    auto* animator = image->gameObject().AddComponent<Animator>();
    animator->AddClip("SetColor", Clips::ScalePunch(1.12f, 0.2f));
    animator->AddClip("Fade", Clips::Fade(1, 0, 0.25f));
    auto* ring = image->gameObject().AddComponent<Ring>();
    ring->image = image;
    ring->animator = animator;
    ring->slot = slot;
    return ring;
}

// The root stays inactive until the outline, flash and rings are assigned, so the cell is not
// switched on half built. The slot numbers given to the rings must match the order in
// RingsRules::Slots.
GameObject* BuildCell(GameObject* parent) {
    GameObject* root = CreateObject(std::string(RingsCellResource), parent);
    root->SetActive(false);
    root->transform().sizeDelta = {CellSide, CellSide};
    auto* cell = root->AddComponent<RingsController>();

    Image* outline = Layer(root, "Outline", "rings_outline", 0);
    outline->gameObject().AddComponent<SetThemeColor>()->colorType = ColorType::Text;
    outline->gameObject().SetActive(false);
    cell->outline = outline;

    // An inset of −30 makes the flash 360 wide, so its glow spills over the cell's edge. Its alpha
    // is 0 until the "Clear" clip fades it from 0.9 back to 0.
    Image* flash = Layer(root, "Flash", "flash", -CellSide * 0.1f);
    flash->color = Color{1, 1, 1, 0};
    auto* animator = flash->gameObject().AddComponent<Animator>();
    animator->AddClip("Clear", Clips::Fade(0.9f, 0, 0.45f, Ease::OutQuad));
    cell->animatedImage = flash;
    cell->animator = animator;

    cell->bigRing = BuildRing(root, "BigRing", 0);
    cell->middleRing = BuildRing(root, "MiddleRing", 1);
    cell->smallRing = BuildRing(root, "SmallRing", 2);
    root->SetActive(true);
    return root;
}

// At 0.94 of the cell the plate is 282 wide, which keeps a thin gap between neighbours.
GameObject* BuildCellBackground(GameObject* parent) {
    GameObject* root = CreateObject(std::string(RingsCellBackgroundResource), parent);
    root->transform().sizeDelta = {CellSide * 0.94f, CellSide * 0.94f};
    auto* image = root->AddComponent<Image>();
    image->sprite = "brick";
    image->raycastTarget = false;
    root->AddComponent<SetThemeColor>()->colorType = ColorType::Empty;
    return root;
}

// Inactive until its drag is assigned, as with the cell. At scale 0.8 the 300-unit square covers
// 240 units of its parent.
GameObject* BuildPiece(GameObject* parent) {
    GameObject* root = CreateObject(std::string(RingsPieceResource), parent);
    root->SetActive(false);
    root->transform().sizeDelta = {CellSide, CellSide};
    root->transform().localScale = {PieceScale, PieceScale};
    // The whole rectangle takes the press, not only the rings.
    auto* hit = root->AddComponent<Image>();
    hit->color = Color{0, 0, 0, 0};
    hit->raycastTarget = true;
    auto* piece = root->AddComponent<NextRingController>();
    piece->drag = root->AddComponent<PieceDrag>();
    root->SetActive(true);
    return root;
}

GameObject* BuildLineEffect(GameObject* parent) {
    GameObject* root = CreateObject(std::string(RingsLineEffect), parent);
    root->transform().sizeDelta = {90, 900};
    auto* image = root->AddComponent<Image>();
    image->sprite = "rings_line";
    image->raycastTarget = false;
    root->transform().localScale = {0.2f, 1};
    // The band widens from 18 to its full 90 units in 0.2 s, holds, then fades from 0.45 s and is
    // gone at 0.95 s.
    UiTween::Scale(root, {1, 1}, 0.2f).SetEase(Ease::OutQuad);
    UiTween::Fade(image, 0, 0.5f).SetDelay(0.45f);
    return root;
}

}  // namespace

void RegisterRingsResources() {
    auto& art = ArtLibrary::Instance();
    for (int slot = 0; slot < 3; ++slot) {
        for (int pattern = 0; pattern < RingPatternCount; ++pattern) {
            // Slot and pattern are captured by value because the recipe is drawn long after the
            // loop has ended.
            art.Register(RingPatternSprite(slot, pattern),
                         {256, 256, [slot, pattern](cairo_t* cr, double w, double h) { DrawRing(cr, w, h, slot, pattern); }});
        }
    }
    art.Register("rings_outline", {256, 256, DrawOutline});
    art.Register("rings_line", {64, 512, DrawLineBand});
    Resources::Register(std::string(RingsCellResource), BuildCell);
    Resources::Register(std::string(RingsCellBackgroundResource), BuildCellBackground);
    Resources::Register(std::string(RingsPieceResource), BuildPiece);
    Resources::Register(std::string(RingsLineEffect), BuildLineEffect);
}

GameObject* BuildRingsGame(GameObject* parent, const RingsSceneDef& def) {
    // Comes first so that the names given to the controller below already stand for something.
    RegisterRingsResources();
    PuzzleBoardDef boardDef;
    boardDef.cells = {static_cast<float>(def.size), static_cast<float>(def.size)};
    boardDef.trayHeight = TrayHeight;
    const PuzzleBoard board = BuildPuzzleBoard(parent, GameIds::Rings, boardDef);
    auto* game = board.root->AddComponent<GameController_Rings>();
    game->backdrop = board.backdrop;
    game->bricksCount = {def.size, def.size};
    game->coinProbability = def.coinProbability;
    game->fieldTransform = board.field;
    game->brickTemplate = std::string(RingsCellResource);
    game->emptyBrickTemplate = std::string(RingsCellBackgroundResource);
    game->nextRingTemplate = std::string(RingsPieceResource);
    game->landingSfx = BoardSound(board.root, "LandingSfx", "sound_puzzle_landing", 0.95f, 1.05f);
    game->mergingSfx = BoardSound(board.root, "MergingSfx", "sound_puzzle_merging", 0.9f, 1.1f);

    game->lineParent = BoardChild(board.board, "Lines", {0, 0}, board.layout.field.Center(), {1, 1});
    const float cell = board.layout.cellSide;
    GameObject* rest = BoardChild(board.board, "NextRing", {0, 0}, {PuzzleBoardSize.x / 2, board.trayCentreY}, {cell, cell});
    // The resting piece lies on a cell of its own, so its rings stand on the same ground as on the field.
    GameObject* plate = BoardChild(rest, "Plate", {0.5f, 0.5f}, {0, 0}, {cell * PieceScale * 0.94f, cell * PieceScale * 0.94f});
    BoardImage(plate, "brick", Color::White());
    plate->AddComponent<SetThemeColor>()->colorType = ColorType::Empty;
    game->nextRingParent = rest;
    // The lift is defined in cells, so it follows the board's size: 0.8 on a cell of 200 raises
    // the piece by 160.
    game->pieceLift = def.pieceLift * cell;

    // Activation comes last, once the controller has all its references.
    board.root->SetActive(true);
    return board.root;
}

}  // namespace quillet
