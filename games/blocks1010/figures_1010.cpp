/*
 * Holds the eleven shapes as text rows and turns them once, on first use, into a table of integer
 * brick offsets for the four rotations. Offsets hands out views into that table, while
 * SlotPosition gives the unturned layout inside a slot. Both rely on rows counted from the bottom
 * and columns from the left, so that the k-th offset belongs to the k-th brick built.
 */
#include "games/blocks1010/figures_1010.h"

#include <algorithm>
#include <cmath>

namespace quillet {

const std::array<Figures1010::Shape, Figures1010::Count> Figures1010::Figures{{
    {1, 1, {"1", nullptr}},
    {1, 2, {"11", nullptr}},
    {1, 3, {"111", nullptr}},
    {1, 4, {"1111", nullptr}},
    {2, 2, {"10", "11"}},
    {2, 2, {"11", "11"}},
    {2, 3, {"100", "111"}},
    {2, 3, {"001", "111"}},
    {2, 3, {"011", "110"}},
    {2, 3, {"110", "011"}},
    {2, 3, {"010", "111"}},
}};

namespace {

struct OffsetTable {
    std::array<std::array<std::vector<Vector2Int>, 4>, Figures1010::Count> offsets;

    OffsetTable() {
        for (int s = 0; s < Figures1010::Count; ++s) {
            const auto& shape = Figures1010::Figures[static_cast<std::size_t>(s)];
            for (int turns = 0; turns < 4; ++turns) {
                // Brick centres relative to the shape's centre, doubled so they stay integers.
                std::vector<Vector2Int> turned;
                for (int i = 0; i < shape.rows; ++i)
                    for (int j = 0; j < shape.columns; ++j) {
                        // Text rows run top down while i counts up from the bottom, so the row
                        // index is flipped; a one-row shape reads lines[0] and never its null
                        // second line.
                        if (shape.lines[static_cast<std::size_t>(shape.rows - 1 - i)][j] != '1') continue;
                        Vector2Int p{2 * j - shape.columns + 1, 2 * i - shape.rows + 1};
                        for (int t = 0; t < turns; ++t) p = {-p.y, p.x};
                        turned.push_back(p);
                    }
                int minX = turned.front().x, minY = turned.front().y;
                for (const Vector2Int p : turned) {
                    minX = std::min(minX, p.x);
                    minY = std::min(minY, p.y);
                }
                auto& out = offsets[static_cast<std::size_t>(s)][static_cast<std::size_t>(turns)];
                // For 100 over 111 turned once, the bottom-left brick goes from (-2, -1) to (1,
                // -2); less the minimum (-1, -2) and halved it lands on (1, 0), so the first
                // offset need not be (0, 0).
                for (const Vector2Int p : turned) out.push_back({(p.x - minX) / 2, (p.y - minY) / 2});
            }
        }
    }
};

const OffsetTable& Table() {
    static const OffsetTable table;
    return table;
}

}  // namespace

int Figures1010::QuarterTurns(float degrees) {
    const long turns = std::lround(degrees / 90.0f);
    // Adding 4 lifts a negative remainder: -90 degrees gives -1, then 3.
    return static_cast<int>(((turns % 4) + 4) % 4);
}

bool Figures1010::IsRotation(float degrees) {
    if (!std::isfinite(degrees) || std::fabs(degrees) > 1e6f) return false;
    const float turns = degrees / 90.0f;
    // The tolerance is about 0.09 degrees, so 90.05 passes and 91 does not.
    return std::fabs(turns - std::round(turns)) < 1e-3f;
}

std::span<const Vector2Int> Figures1010::Offsets(int shape, int quarterTurns) {
    if (shape < 0 || shape >= Count) return {};
    return Table().offsets[static_cast<std::size_t>(shape)][static_cast<std::size_t>(((quarterTurns % 4) + 4) % 4)];
}

Vector2 Figures1010::SlotPosition(const Shape& shape, int i, int j, Vector2 pivot) {
    return {static_cast<float>(j) - static_cast<float>(shape.columns) / 2 + pivot.x,
            static_cast<float>(i) - static_cast<float>(shape.rows) / 2 + pivot.y};
}

}  // namespace quillet
