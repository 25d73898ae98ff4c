// What the damage tracker reports between two frames: the old and new places of what moved, changed,
// came, went or changed places in the drawing order; nothing for an equal frame; the whole of an
// inexact item it touches; a whole redraw after a new size.
#include "platform/render/damage_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

constexpr SDL_Point kSize{100, 100};

// The defaults make an exact item with hash 1; a case passes hash 2 to say that the same item now
// looks different.
ItemBounds Item(std::uint64_t key, SDL_Rect rect, std::uint64_t hash = 1, bool exact = true) {
    return {key, hash, rect, exact};
}

long long Covered(const DamageTracker& damage) { return damage.area(); }

// True only when a single reported rectangle holds all of r. An r covered by two rectangles
// together does not count.
bool Covers(const DamageTracker& damage, SDL_Rect r) {
    for (const SDL_Rect& d : damage.rects()) {
        SDL_Rect both;
        if (SDL_IntersectRect(&d, &r, &both) && SDL_RectEquals(&both, &r)) return true;
    }
    return false;
}

struct DamageCase {
    std::string name;
    std::vector<ItemBounds> before, after;
    std::vector<SDL_Rect> covered;  // each must lie inside one reported rectangle
    long long area;                 // pixels reported in all
};

struct DamageTrackerTest : ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTrackerTest, ReportsWhatChanged) {
    DamageTracker damage;
    // The first Update only gives the tracker a frame to compare with; the second one produces the
    // damage under test.
    EXPECT_FALSE(damage.Update(GetParam().before, kSize));  // no last frame: a whole redraw
    ASSERT_TRUE(damage.Update(GetParam().after, kSize));
    for (const SDL_Rect& r : GetParam().covered) EXPECT_TRUE(Covers(damage, r)) << r.x << "," << r.y;
    EXPECT_EQ(Covered(damage), GetParam().area);
    const auto rects = damage.rects();
    // Reported rectangles may not overlap, or the shared pixels would be drawn twice and counted
    // twice in the area.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&rects[i], &rects[j]));
}

// A and B share a 5 by 5 corner, and Far touches neither.
const SDL_Rect A{10, 10, 10, 10}, B{15, 15, 10, 10}, Far{70, 70, 10, 10};

// The areas follow from the rectangles. A move costs the old and the new place, 100 + 100 = 200. A
// and B damaged together become the box from 10 to 25 on both axes, 15 * 15 = 225. An inexact item
// joined with A spans x from 10 to 52 and y from 0 to 40, hence 42 * 40. Two items that swap
// places in the order cost only one of them, 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamageTrackerTest,
    ::testing::Values(
        DamageCase{"EqualFrame", {Item(1, A), Item(2, Far)}, {Item(1, A), Item(2, Far)}, {}, 0},
        DamageCase{"Moved", {Item(1, A), Item(2, Far)}, {Item(1, {40, 10, 10, 10}), Item(2, Far)},
                   {A, {40, 10, 10, 10}}, 200},
        DamageCase{"ChangedLooks", {Item(1, A), Item(2, Far)}, {Item(1, A, 2), Item(2, Far)}, {A}, 100},
        DamageCase{"Appeared", {Item(1, A)}, {Item(1, A), Item(2, Far)}, {Far}, 100},
        DamageCase{"Went", {Item(1, A), Item(2, Far)}, {Item(1, A)}, {Far}, 100},
        DamageCase{"ChangedPlacesInTheOrder", {Item(1, A), Item(2, B)}, {Item(2, B), Item(1, A)}, {A}, 100},
        DamageCase{"OverlappingDamageBecomesOneRectangle", {Item(1, A), Item(2, B)}, {Item(1, A, 2), Item(2, B, 2)},
                   {A, B}, 225},
        DamageCase{"InexactItemTouchedIsTakenInWhole",
                   {Item(1, A), Item(2, {12, 0, 40, 40}, 1, false)},
                   {Item(1, A, 2), Item(2, {12, 0, 40, 40}, 1, false)},
                   {A, {12, 0, 40, 40}},
                   42 * 40},
        DamageCase{"OffTheOutputCountsNothing", {Item(1, {200, 200, 10, 10})}, {Item(1, {300, 200, 10, 10})}, {}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(DamageTracker, NewSizeOrResetAsksForAWholeRedraw) {
    DamageTracker damage;
    const std::vector<ItemBounds> frame = {Item(1, A)};
    damage.Update(frame, kSize);
    // True with an equal frame means that a partial redraw will do, here of nothing.
    EXPECT_TRUE(damage.Update(frame, kSize));
    EXPECT_FALSE(damage.Update(frame, {120, 100}));
    // The size is now the same as in the last call, so the false that follows comes from the reset
    // alone.
    damage.Reset();
    EXPECT_FALSE(damage.Update(frame, {120, 100}));
}

TEST(DamageTracker, ManySmallChangesStayWithinTheRectangleBound) {
    DamageTracker damage;
    std::vector<ItemBounds> before, after;
    // Thirty 4 by 4 items in six columns and five rows, 16 pixels apart, so none touch. All of
    // them change their hash, and however the tracker joins them to keep to its bound, every item
    // must still be covered.
    for (int i = 0; i < 30; ++i) {
        before.push_back(Item(static_cast<std::uint64_t>(i), {(i % 6) * 16, (i / 6) * 16, 4, 4}));
        after.push_back(Item(static_cast<std::uint64_t>(i), {(i % 6) * 16, (i / 6) * 16, 4, 4}, 2));
    }
    damage.Update(before, kSize);
    damage.Update(after, kSize);
    EXPECT_LE(damage.rects().size(), DamageTracker::MaxRects);
    for (const ItemBounds& item : after) EXPECT_TRUE(Covers(damage, item.rect));
}

}  // namespace
}  // namespace quillet
