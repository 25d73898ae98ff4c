// The endless spin: a full turn per period, the sign by direction, restarting upright when enabled.
#include "platform/engine/world.h"
#include "shell/util/rotate_object.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(RotateObjectTest, TurnsOnceAPeriodInItsDirectionAndRestartsWhenEnabled) {
    for (bool isRight : {false, true}) {
        World world;
        GameObject* object = world.CreateObject("Spinner");
        object->SetActive(false);
        auto* rotate = object->AddComponent<RotateObject>();
        rotate->time = 1;
        rotate->isRight = isRight;
        object->SetActive(true);
        for (int i = 0; i < 15; ++i) world.Step(0.1f);  // one and a half turns
        EXPECT_NEAR(object->transform().localRotation, isRight ? -180.0f : 180.0f, 1e-3f);

        object->SetActive(false);
        object->SetActive(true);
        EXPECT_EQ(object->transform().localRotation, 0.0f);
        for (int i = 0; i < 5; ++i) world.Step(0.05f);
        EXPECT_NEAR(object->transform().localRotation, isRight ? -90.0f : 90.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace quillet
