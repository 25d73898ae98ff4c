// The current instance of a scene component: the first to wake is current, a destroyed one reads
// null at once and the next is found in the scenes, and an inactive one is found only when asked for.
#include "platform/engine/world.h"
#include "shell/lifetime/current_instance.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

template <bool FindInactive>
class Part final : public Component, public CurrentInstance<Part<FindInactive>, FindInactive> {
protected:
    void Awake() override { this->RecordInstance(); }
    void OnDestroy() override { this->ForgetInstance(); }
};

using AnyPart = Part<true>;
using ActivePart = Part<false>;

TEST(CurrentInstance, TheFirstAwakeIsCurrentAndTheNextIsFoundOnceItIsGone) {
    World world;
    AnyPart* first = world.CreateObject("first")->AddComponent<AnyPart>();
    AnyPart* second = world.CreateObject("second")->AddComponent<AnyPart>();
    EXPECT_EQ(AnyPart::instance(), first);
    Destroy(&first->gameObject());
    world.Step(0.0f);
    EXPECT_EQ(AnyPart::instance(), second);
    Destroy(&second->gameObject());
    world.Step(0.0f);
    EXPECT_EQ(AnyPart::instance(), nullptr);
}

TEST(CurrentInstance, AnInactiveComponentIsFoundOnlyWhereAskedFor) {
    World world;
    GameObject* any = world.CreateObject("any");
    any->SetActive(false);
    AnyPart* anyPart = any->AddComponent<AnyPart>();
    GameObject* active = world.CreateObject("active");
    active->SetActive(false);
    active->AddComponent<ActivePart>();
    EXPECT_EQ(AnyPart::instance(), anyPart);
    EXPECT_EQ(ActivePart::instance(), nullptr);
}

}  // namespace
}  // namespace quillet
