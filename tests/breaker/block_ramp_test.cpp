// The blocks' colour steps as every player sees them: each step lighter than the one before, far
// enough from its neighbours to read at a glance with normal vision and still apart under every
// colour-vision deficiency, and every step keeps its points readable.
#include "breaker/breaker_scene.h"
#include "platform/engine/color_contrast.h"
#include "platform/engine/color_difference.h"
#include "platform/engine/color_vision.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(BlockRamp, StepsRiseInLightnessAndStayApartForEveryPlayer) {
    const std::vector<Color>& ramp = BlockRamp();
    ASSERT_GE(ramp.size(), 2u);
    for (std::size_t i = 0; i + 1 < ramp.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "steps " << i << " and " << i + 1);
        EXPECT_GE(ToLab(ramp[i + 1]).L - ToLab(ramp[i]).L, 2.5);
        for (ColorVision vision : AllColorVisions) {
            const double seen = SeenDifference(ramp[i], ramp[i + 1], vision);
            EXPECT_GE(seen, vision == ColorVision::Normal ? 10.0 : 3.5) << ColorVisionName(vision);
        }
    }
}

TEST(BlockRamp, PointsStayReadableOnEveryStep) {
    for (const Color& step : BlockRamp()) {
        for (ColorVision vision : AllColorVisions) {
            const float contrast = ContrastRatio(SeenAs(step, vision), SeenAs(BlockPointsColor(), vision));
            EXPECT_GE(contrast, vision == ColorVision::Normal ? 4.5f : 3.4f) << ColorVisionName(vision);
        }
    }
}

}  // namespace
}  // namespace quillet
