// The aim line with and without the player's short aim guide: a shot that meets a wall shows its
// bounce point either way, and the leg after it only without the switch.
#include "breaker/guide_line.h"
#include "breaker_fixture.h"
#include "platform/world2d/world_line.h"
#include "platform/world2d/world_space.h"
#include "profile/game_data.h"

#include <string>

namespace quillet::breaker_test {
namespace {

struct AimGuideCase {
    const char* name;
    bool shortGuide;
    float aim;  // degrees: every aim meets a wall or the top within the line's length
};

class AimGuide : public BreakerFixture, public ::testing::WithParamInterface<AimGuideCase> {};

TEST_P(AimGuide, EndsAtTheFirstBounceOnlyWithTheShortGuide) {
    const AimGuideCase& c = GetParam();
    Build();
    GameData::SetShortAimGuide(c.shortGuide);
    Player* player = Player::instance();
    GuideLine* line = player->guideLine.Get();
    player->SetAimAngle(c.aim);
    player->ShowAim(true);  // the setting is read as the line is shown
    ASSERT_EQ(line->mode(), 1);
    EXPECT_EQ(line->lr2->gameObject().activeInHierarchy(), !c.shortGuide);
    EXPECT_TRUE(line->dot->activeInHierarchy());
    EXPECT_EQ(WorldSpace::Position(*line->dot), line->path()[1]);

    // The next turn's line follows a changed switch.
    player->ShowAim(false);
    GameData::SetShortAimGuide(!c.shortGuide);
    player->ShowAim(true);
    EXPECT_EQ(line->lr2->gameObject().activeInHierarchy(), c.shortGuide);
}

INSTANTIATE_TEST_SUITE_P(Settings, AimGuide,
                         ::testing::Values(AimGuideCase{"FullOffTheSide", false, 70},
                                           AimGuideCase{"ShortOffTheSide", true, 70},
                                           AimGuideCase{"FullOffTheTop", false, 0},
                                           AimGuideCase{"ShortOffTheTop", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::breaker_test
