// Lifetime edge cases of the object tree: Refs, deferred destroy, Start ordering.
#include "platform/engine/world.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillet {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A component whose callbacks are scripted by the test.
struct Probe : Component {
    // An empty callback is skipped. Each one receives its own probe, so a script can reach the
    // object it runs on without capturing it.
    std::function<void(Probe&)> onStart, onUpdate, onDestroy;
    int updates = 0, starts = 0;
    void Start() override {
        ++starts;
        if (onStart) onStart(*this);
    }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

// One scene for the parameterized test; the name becomes part of the test's name.
struct LifetimeCase {
    const char* name;
    // Builds the scene and returns the objects whose Refs must read null after one frame.
    std::function<std::vector<Ref<GameObject>>(World&)> build;
};

class LifetimeTest : public ::testing::TestWithParam<LifetimeCase> {};

// The live count is taken outside the block that owns the World and compared after that block
// ends. It therefore proves that nothing outlives the world, while the Refs checked inside prove
// that the objects were already dead while it still ran.
TEST_P(LifetimeTest, DestroyedObjectsReadNullAndAreFreed) {
    const std::size_t before = detail::ObjectSlots::LiveCount();
    {
        World world;
        auto doomed = GetParam().build(world);
        world.Step(kDt);
        world.Step(kDt);
        for (auto& ref : doomed) EXPECT_FALSE(ref) << GetParam().name;
    }
    EXPECT_EQ(detail::ObjectSlots::LiveCount(), before) << "objects leaked";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LifetimeTest,
    ::testing::Values(
        LifetimeCase{"self during Update",
                     [](World& w) {
                         auto* o = w.CreateObject("self");
                         // The object is destroyed while its own Update is still on the stack, so
                         // its memory has to outlast that call.
                         o->AddComponent<Probe>()->onUpdate = [](Probe& p) { Destroy(&p.gameObject()); };
                         return std::vector<Ref<GameObject>>{o};
                     }},
        LifetimeCase{"sibling during Update",
                     [](World& w) {
                         auto* a = w.CreateObject("a");
                         auto* b = w.CreateObject("b");
                         Ref<GameObject> target = b;
                         // The callback captures a Ref because it runs again in the second frame,
                         // when b is already gone. A raw pointer would dangle there, while the Ref
                         // reads null.
                         a->AddComponent<Probe>()->onUpdate = [target](Probe&) { Destroy(target.Get()); };
                         b->AddComponent<Probe>();
                         return std::vector<Ref<GameObject>>{b};
                     }},
        LifetimeCase{"parent during child Update",
                     [](World& w) {
                         auto* parent = w.CreateObject("parent");
                         auto* child = w.CreateObject("child", parent);
                         // Only the parent is destroyed here, yet both Refs are expected to read
                         // null: destroying an object takes its children along, even the one whose
                         // Update is running.
                         child->AddComponent<Probe>()->onUpdate = [](Probe& p) { Destroy(p.gameObject().parent()); };
                         return std::vector<Ref<GameObject>>{parent, child};
                     }},
        LifetimeCase{"child then parent in one frame",
                     [](World& w) {
                         auto* parent = w.CreateObject("parent");
                         auto* child = w.CreateObject("child", parent);
                         // The child goes first, so destroying the parent meets a child that is
                         // already doomed and must not free it a second time.
                         Destroy(child);
                         Destroy(parent);
                         return std::vector<Ref<GameObject>>{parent, child};
                     }},
        LifetimeCase{"destroy in OnDestroy of another",
                     [](World& w) {
                         auto* a = w.CreateObject("a");
                         auto* b = w.CreateObject("b");
                         Ref<GameObject> other = b;
                         // Nothing else destroys b, so its null Ref also shows that a's OnDestroy
                         // ran. The destroy request for b is made from inside a destroy callback
                         // and must not get lost.
                         a->AddComponent<Probe>()->onDestroy = [other](Probe&) { Destroy(other.Get()); };
                         Destroy(a);
                         return std::vector<Ref<GameObject>>{a, b};
                     }},
        LifetimeCase{"delayed destroy",
                     [](World& w) {
                         auto* o = w.CreateObject("later");
                         // The delay of 0.01 s is shorter than one frame of about 0.0167 s, so it
                         // runs out within the steps the test makes.
                         Destroy(o, 0.01f);
                         return std::vector<Ref<GameObject>>{o};
                     }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "self
        // during Update" becomes "self_during_Update".
        std::string n = info.param.name;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Lifetime, RefReadsNullAtOnceButMemoryLivesUntilFrameEnd) {
    World world;
    auto* o = world.CreateObject("o");
    auto* probe = o->AddComponent<Probe>();
    int updates = 0;
    // Counted in a local variable, because the probe may no longer be read once the Step below has
    // freed it.
    probe->onUpdate = [&](Probe&) { ++updates; };
    Ref<GameObject> objectRef = o;
    Ref<Probe> probeRef = probe;
    Destroy(o);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(o->name(), "o");  // still readable in this frame (for effects)
    Destroy(o);                 // twice is harmless
    world.Step(kDt);
    EXPECT_EQ(updates, 0);
}

#ifndef NDEBUG
// EXPECT_DEATH runs the statement in a child process and looks for "destroyed" in its error
// output. The check exists only without NDEBUG, hence the guard around the test.
TEST(LifetimeDeathTest, DereferencingADeadRefStopsInDebugBuilds) {
    World world;
    Ref<GameObject> ref = world.CreateObject("o");
    Destroy(ref.Get());
    EXPECT_DEATH((void)(*ref).name(), "destroyed");
}
#endif

TEST(Lifetime, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
    World world;
    Probe* added = nullptr;
    auto* spawner = world.CreateObject("spawner")->AddComponent<Probe>();
    spawner->onUpdate = [&](Probe& p) {
        // The guard lets the spawner add one probe only; without it every frame would add another
        // and overwrite the pointer under test.
        if (!added) added = p.gameObject().AddComponent<Probe>();
    };
    world.Step(kDt);
    ASSERT_NE(added, nullptr);
    // A component added during Update missed this frame's Start calls, so both its Start and its
    // first Update fall in the next frame.
    EXPECT_EQ(added->starts, 0);
    world.Step(kDt);
    EXPECT_EQ(added->starts, 1);
    EXPECT_EQ(added->updates, 1);
}

TEST(Lifetime, ChildCreatedInStartIsStartedInTheSameDrain) {
    World world;
    Probe* child = nullptr;
    world.CreateObject("parent")->AddComponent<Probe>()->onStart = [&](Probe& p) {
        // Unlike a component added in Update, this one is queued while Start calls are still being
        // handed out, so the same Step has to pick it up.
        child = CreateObject("child", &p.gameObject())->AddComponent<Probe>();
    };
    world.Step(kDt);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->starts, 1);
}

TEST(Lifetime, StartChainsDrainInOneFrameAndEachComponentStartsOnce) {
    // Each Start queues the next while a batch is being started; a later frame queues again.
    World world;
    std::vector<Probe*> chain;
    // The function hands itself on to each new link. From the root the chain grows to 2, 3 and
    // then 4; the fourth link gets no onStart, so the growth ends there. It refers to itself by
    // reference and must stay in scope while the links start.
    std::function<void(Probe&)> grow = [&](Probe& p) {
        if (chain.size() < 4) chain.push_back(CreateObject("link", &p.gameObject())->AddComponent<Probe>());
        if (chain.size() < 4) chain.back()->onStart = grow;
    };
    chain.push_back(world.CreateObject("root")->AddComponent<Probe>());
    chain.back()->onStart = grow;
    world.Step(kDt);
    ASSERT_EQ(chain.size(), 4u);
    for (Probe* link : chain) EXPECT_EQ(link->starts, 1);

    GameObject* late = CreateObject("late", &chain.back()->gameObject());
    auto* lateProbe = late->AddComponent<Probe>();
    late->SetActive(false);  // queued, then put away before its Start, as a pool's copies are
    world.Step(kDt);
    EXPECT_EQ(lateProbe->starts, 0);
    // Waking the object must give it the Start it missed. The second Step after that shows that
    // the Start is not repeated.
    late->SetActive(true);
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(lateProbe->starts, 1);
    for (Probe* link : chain) EXPECT_EQ(link->starts, 1);
}

TEST(Lifetime, InactiveObjectsDoNotUpdateAndWakeWhenActivated) {
    World world;
    auto* parent = world.CreateObject("parent");
    auto* probe = world.CreateObject("child", parent)->AddComponent<Probe>();
    // Only the parent is switched off; the child is inactive through it. This happens before the
    // first frame, so the child's Start is still pending when the parent wakes.
    parent->SetActive(false);
    world.Step(kDt);
    EXPECT_EQ(probe->updates, 0);
    parent->SetActive(true);
    world.Step(kDt);
    EXPECT_EQ(probe->starts, 1);
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(Find("child"), &probe->gameObject());
    parent->SetActive(false);
    // Lookups skip objects that are inactive through a parent. Passing true to FindObjectOfType
    // includes them.
    EXPECT_EQ(Find("child"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Probe>(true), probe);
}

TEST(Lifetime, ExceptionInCallbackIsLoggedAndTheFrameGoesOn) {
    World world;
    auto* bad = world.CreateObject("bad")->AddComponent<Probe>();
    // The exception must not leave world.Step, and the other object still has to get its Update in
    // the same frame.
    bad->onUpdate = [](Probe&) { throw std::runtime_error("Current theme has not enough ring colors"); };
    auto* good = world.CreateObject("good")->AddComponent<Probe>();
    world.Step(kDt);
    EXPECT_EQ(good->updates, 1);
}

}  // namespace
}  // namespace quillet
