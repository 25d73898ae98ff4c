// Every tap, path and placement board lays itself out in the room it has: the field as large as the
// room under the header allows, its cells centred in the themed frame, nothing of the header or the
// tray reaching into the frame; and the largest numbers play reaches fit inside their bricks.
#include "core/bricks/numbered_brick.h"
#include "games/blocks1010/blocks_scene.h"
#include "games/common/puzzle_board.h"
#include "games/get11/get11_scene.h"
#include "games/lines/lines_scene.h"
#include "games/merged/merged_scene.h"
#include "games/rings/rings_scene.h"
#include "platform/art/art_library.h"
#include "platform/art/builtin/builtin_art.h"
#include "platform/render/text_contrast.h"
#include "platform/ui/text.h"
#include "tests/games/support/puzzle_fixture.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace quillet::puzzle_test {
namespace {

struct Box {
    float left = std::numeric_limits<float>::max(), bottom = left;
    float right = std::numeric_limits<float>::lowest(), top = right;
    void Add(const GameObject& object) {
        const auto corners = object.transform().GetWorldCorners();
        left = std::min(left, corners[0].x);
        bottom = std::min(bottom, corners[0].y);
        right = std::max(right, corners[2].x);
        top = std::max(top, corners[2].y);
    }
    bool Empty() const { return left > right; }
};

Box BoxOf(const GameObject& object) {
    Box box;
    box.Add(object);
    return box;
}

// The cells the player sees: every active child of the field (empty cells and bricks).
Box CellsOf(const GameObject& field) {
    Box box;
    for (std::size_t i = 0; i < field.childCount(); ++i)
        if (const GameObject* cell = field.GetChild(i); cell->activeInHierarchy()) box.Add(*cell);
    return box;
}

struct BoardCase {
    const char* name;
    std::function<void(GameObject*)> build;
    PuzzleBoardDef def;  // as the game asks for its board
    const char* tray;    // the object resting under the field, or none
};

void PrintTo(const BoardCase& board, std::ostream* out) { *out << board.name; }

class PuzzleBoardLayout : public PuzzleFixture, public ::testing::WithParamInterface<BoardCase> {
protected:
    PuzzleBoardLayout() { RegisterBuiltinArt(ArtLibrary::Instance()); }
    GameObject& Named(const char* path) {
        GameObject* found = canvas->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? *found : *canvas;
    }
};

TEST_P(PuzzleBoardLayout, FieldFillsItsRoomWithItsCellsCentredInTheFrame) {
    GetParam().build(canvas);
    Frames(10);
    const std::string root = std::string(canvas->GetChild(0)->name()) + "/Board/";
    const Box frame = BoxOf(Named((root + "FieldFrame").c_str()));
    const Box cells = CellsOf(Named((root + "Field").c_str()));
    ASSERT_FALSE(cells.Empty());
    // The canvas is the 1080 × 1920 reference, one unit a pixel.
    EXPECT_NEAR(cells.left - frame.left, frame.right - cells.right, 2.0f);
    EXPECT_NEAR(cells.bottom - frame.bottom, frame.top - cells.top, 2.0f);

    // As large as the room allows: across it or up it, frame and all, and never past it.
    const PuzzleFieldLayout layout = LayOutPuzzleField(GetParam().def);
    const float boardScale = (frame.right - frame.left) / (layout.field.width + 2 * PuzzleFrameMargin);
    const float frameWidth = (frame.right - frame.left) / boardScale, frameHeight = (frame.top - frame.bottom) / boardScale;
    EXPECT_LE(frameWidth, layout.room.width + 0.5f);
    EXPECT_LE(frameHeight, layout.room.height + 0.5f);
    EXPECT_TRUE(std::abs(frameWidth - layout.room.width) <= 2 || std::abs(frameHeight - layout.room.height) <= 2)
        << frameWidth << " × " << frameHeight << " in " << layout.room.width << " × " << layout.room.height;

    // The header stays above the frame, the tray below it.
    Box header;
    std::vector<Text*> labels;
    Named((root + "Hud").c_str()).GetComponentsInChildren<Text>(labels);
    for (const Text* label : labels) header.Add(label->gameObject());
    if (GameObject* next = canvas->Find(root + "Hud/Next/Bricks/NextBricks"); next) header.Add(*next);
    EXPECT_GT(header.bottom, frame.top);
    if (GetParam().tray) {
        EXPECT_LT(BoxOf(Named((root + GetParam().tray).c_str())).top, frame.bottom);
    }
}

// Four digits, the most play reaches, fit every brick of the field: no glyph leaves the brick's face.
TEST_P(PuzzleBoardLayout, FourDigitNumbersFitTheirBricks) {
    std::string error;
    auto renderer = SdlRenderer::CreateOffscreen({1080, 1920}, {}, error);
    ASSERT_TRUE(renderer) << error;
    GetParam().build(canvas);
    Frames(10);
    std::vector<NumberedBrick*> bricks;
    canvas->GetComponentsInChildren<NumberedBrick>(bricks);
    std::size_t numbered = 0;
    for (NumberedBrick* brick : bricks) {
        if (!brick->label || !brick->label->gameObject().activeInHierarchy()) continue;
        brick->label->text = "2048";
        ++numbered;
    }
    if (numbered == 0) GTEST_SKIP() << "no numbers on this board";
    renderer->Render(*world);
    std::size_t measured = 0;
    for (const TextReading& reading : MeasureTextContrast(*renderer)) {
        if (reading.text != "2048") continue;
        ++measured;
        EXPECT_FALSE(reading.clipped) << reading.object;
    }
    EXPECT_GT(measured, 0u);
}

PuzzleBoardDef Cells(float columns, float rows, float tray = 0, bool next = false) {
    PuzzleBoardDef def;
    def.cells = {columns, rows};
    def.trayHeight = tray;
    def.announcesNext = next;
    return def;
}

LinesSceneDef Hexagonal() {
    LinesSceneDef def;
    def.hexagonal = true;
    def.bricksCount = {7, 9};
    return def;
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PuzzleBoardLayout,
    ::testing::Values(
        BoardCase{"lines", [](GameObject* c) { BuildLinesGame(c); }, Cells(9, 9, 0, true), nullptr},
        BoardCase{"lines_hexagonal", [](GameObject* c) { BuildLinesGame(c, Hexagonal()); },
                  Cells(7, 0.87f * 9.5f, 0, true), nullptr},
        BoardCase{"get11", [](GameObject* c) { BuildGet11Game(c); }, Cells(5, 5), nullptr},
        BoardCase{"merged", [](GameObject* c) { BuildMergedGame(c); }, Cells(5, 5, 400), "NextBrick"},
        BoardCase{"rings", [](GameObject* c) { BuildRingsGame(c); }, Cells(3, 3, 400), "NextRing"},
        BoardCase{"blocks1010", [](GameObject* c) { BuildBlocksGame(c); }, Cells(10, 10, 400), "Slots"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::puzzle_test
