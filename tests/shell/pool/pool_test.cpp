// Object pools: registry, naming, limits, returns (at once, twice, delayed and stale), clean-up.
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "shell/pool/pool.h"
#include "shell/pool/pool_listener.h"
#include "shell/pool/pool_manager.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Hands instances of a "Spark" template out and back, through PoolManager or a Pool directly, and
// checks names, counts, active state and log lines. A listener in the template reports spawns and
// despawns into one Counts record owned by the fixture, so the numbers are sums over all instances
// of a test. The registry of pools is static: the fixture empties it before and after each test,
// and registers the template before a pool can need it.
struct Counts {
    int spawns = 0;
    int despawns = 0;
    bool activeAtDespawn = false;
};

class Spark final : public Component, public PoolListener {
public:
    explicit Spark(Counts& counts) : counts(counts) {}
    void OnSpawn() override { ++counts.spawns; }
    void OnDespawn() override {
        ++counts.despawns;
        // Read inside the callback, since afterwards the instance is inactive and the order of the
        // two steps could no longer be told.
        counts.activeAtDespawn = gameObject().activeInHierarchy();
    }

private:
    Counts& counts;
};

class PoolTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Log::Init(spdlog::level::off); }

    PoolTest() {
        Log::ClearRecent();
        PoolManager::Clear();
        Resources::Register("Spark", [this](GameObject* parent) {
            GameObject* root = CreateObject("Spark", parent);
            GameObject* child = CreateObject("Glow", root);
            // Sits on the child, not the root, so the counts move only when a message travels down
            // the hierarchy.
            child->AddComponent<Spark>(childCounts);
            return root;
        });
    }
    // A destructor's body runs before the members are destroyed, so the registry is emptied while
    // the world and its pools still exist.
    ~PoolTest() override { PoolManager::Clear(); }

    // With the default step, n frames advance game time by n * 0.1 s at time scale 1; the delay
    // tests below count on this.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }

    World world;
    Counts childCounts;
};

TEST_F(PoolTest, SpawningAnUnknownTemplateCreatesAnUnlimitedPool) {
    GameObject* spark = PoolManager::Spawn("Spark", {10, 20}, 45);
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(Log::Contains("Template not found in existing pool: Spark New Pool has been created."));
    Pool* pool = PoolManager::Find("Spark");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->name(), "Pool Spark");
    EXPECT_EQ(pool->settings().preLoad, 0);
    EXPECT_FALSE(pool->settings().limit);
    EXPECT_EQ(spark->name(), "Spark001");
    EXPECT_EQ(spark->parent(), &pool->gameObject());
    EXPECT_EQ(spark->transform().position(), Vector2(10, 20));
    EXPECT_EQ(spark->transform().localRotation, 45.0f);
    EXPECT_EQ(childCounts.spawns, 1);  // the message reaches the children
}

TEST_F(PoolTest, PreloadNamesCopiesFromOneAndKeepsThemInactive) {
    Pool* pool = PoolManager::CreatePool("Spark", 3, false, 0);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->inactiveCount(), 3);
    GameObject& object = pool->gameObject();
    EXPECT_EQ(object.GetChild(0)->name(), "Spark001");
    EXPECT_EQ(object.GetChild(2)->name(), "Spark003");
    EXPECT_FALSE(object.GetChild(0)->activeSelf());
    // Reuse takes the first inactive instance.
    EXPECT_EQ(pool->Spawn({0, 0}, 0), object.GetChild(0));
    // Three copies were made but one was handed out: preloading sends no OnSpawn.
    EXPECT_EQ(childCounts.spawns, 1);
}

TEST_F(PoolTest, RegistryRefusesDuplicatesAndEmptyTemplates) {
    ASSERT_NE(PoolManager::CreatePool("Spark", 0, false, 0), nullptr);
    // The refused call returns null and leaves the first pool registered.
    EXPECT_EQ(PoolManager::CreatePool("Spark", 0, false, 0), nullptr);
    EXPECT_TRUE(Log::Contains("Pool Manager already contains Pool for template: Spark", spdlog::level::err));

    GameObject* holder = world.CreateObject("Holder");
    // Adding the component directly goes round CreatePool, so here the pool's own registration
    // meets the duplicate. The component still exists, but the registry keeps pointing at the
    // first pool.
    Pool* second = holder->AddComponent<Pool>(PoolDef{"Spark", 0, false, 0});
    EXPECT_TRUE(Log::Contains("Pool with template Spark has already been added to Pools Dictionary.", spdlog::level::err));
    EXPECT_EQ(PoolManager::Count(), 1u);
    EXPECT_NE(PoolManager::Find("Spark"), second);

    // Without a PoolDef the template name stays empty, which both registering and preloading must
    // refuse.
    Pool* empty = world.CreateObject("Empty")->AddComponent<Pool>();
    PoolManager::Add(empty);
    EXPECT_TRUE(Log::Contains("Template of pool: Empty is empty! Can't add pool to Pools Dictionary.", spdlog::level::err));
    empty->PreLoad();
    EXPECT_TRUE(Log::Contains("Template in pool empty! No Preload happening. Please check references.",
                              spdlog::level::warn));
}

TEST_F(PoolTest, ALimitedPoolReturnsNothingPastItsMaximum) {
    Pool* pool = PoolManager::CreatePool("Spark", 0, true, 2);
    EXPECT_NE(PoolManager::Spawn("Spark", {}, 0), nullptr);
    GameObject* second = PoolManager::Spawn("Spark", {}, 0);
    EXPECT_NE(second, nullptr);
    // Two instances are out and the maximum is 2, so the caller gets null and has to expect that
    // from a limited pool.
    EXPECT_EQ(PoolManager::Spawn("Spark", {}, 0), nullptr);
    PoolManager::Despawn(second);
    // The returned instance is used again rather than a new one made, so the total stays at 2 and
    // the limit still holds.
    EXPECT_EQ(PoolManager::Spawn("Spark", {}, 0), second);
    EXPECT_EQ(pool->totalCount(), 2);
}

TEST_F(PoolTest, ReturningTwiceWarnsTheSecondTime) {
    GameObject* spark = PoolManager::Spawn("Spark", {}, 0);
    Pool* pool = PoolManager::Find("Spark");
    pool->Despawn(spark);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(childCounts.despawns, 1);
    EXPECT_TRUE(childCounts.activeAtDespawn);  // told while still active
    Log::ClearRecent();
    pool->Despawn(spark);
    EXPECT_TRUE(Log::Contains("Can't despawn - Instance not found: Spark001 in Pool Pool Spark", spdlog::level::warn));
    // The refused second return must not reach the listeners, so the count stays at 1.
    EXPECT_EQ(childCounts.despawns, 1);
    // Through the registry an instance nobody holds is an error instead.
    PoolManager::Despawn(spark);
    EXPECT_TRUE(Log::Contains("PoolManager couldn't find Pool for instance: Spark001", spdlog::level::err));
}

TEST_F(PoolTest, DelayedReturnRunsOnGameTime) {
    GameObject* spark = PoolManager::Spawn("Spark", {}, 0);
    PoolManager::Despawn(spark, 0.5f);
    // 4 * 0.1 = 0.4 s, still short of the 0.5 s delay.
    Frames(4);
    EXPECT_TRUE(spark->activeSelf());
    world.time().timeScale = 0;  // a paused game holds the return back
    // A full second of steps, but at time scale 0 none of it counts towards the delay.
    Frames(10);
    EXPECT_TRUE(spark->activeSelf());
    world.time().timeScale = 1;
    // Brings the game time to about 0.6 s, past the delay.
    Frames(2);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(PoolManager::Find("Spark")->inactiveCount(), 1);
}

TEST_F(PoolTest, AStaleDelayedReturnLeavesTheInstanceAlone) {
    Pool* pool = PoolManager::CreatePool("Spark", 0, false, 0);
    GameObject* spark = pool->Spawn({}, 0);
    // This request is overtaken: the instance goes back at once and is handed out again as the
    // same pointer. When the 0.5 s are over, the pool must tell the new use from the old one, or
    // it would take the object from its new user.
    pool->Despawn(spark, 0.5f);
    // Returned by someone else and handed out again within the same frame.
    pool->Despawn(spark);
    EXPECT_EQ(pool->Spawn({}, 0), spark);
    // 0.8 s, well past the delay of the old request.
    Frames(8);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_TRUE(pool->HoldsActive(spark));
    // Returned and left in the pool: the old request does nothing either.
    pool->Despawn(spark, 0.3f);
    pool->Despawn(spark);
    Log::ClearRecent();
    Frames(8);
    // An ordinary second return would warn here; an outdated delayed one has to stay silent.
    EXPECT_EQ(Log::WarningCount(), 0u);
    // Just the two immediate returns count; neither delayed request adds a despawn.
    EXPECT_EQ(childCounts.despawns, 2);
}

TEST_F(PoolTest, DestroyUnusedKeepsThePreloadWhenAsked) {
    Pool* pool = PoolManager::CreatePool("Spark", 10, false, 0);
    std::vector<GameObject*> out;
    // The first 10 spawns use up the preloaded copies and the other 15 make new ones, so 25 are
    // inactive once all are returned.
    for (int i = 0; i < 25; ++i) out.push_back(pool->Spawn({}, 0));
    for (GameObject* spark : out) pool->Despawn(spark);
    ASSERT_EQ(pool->inactiveCount(), 25);
    // Keeping the preload destroys 25 - 10 = 15 instances; with false, as further down, the
    // preloaded ones go too.
    pool->DestroyUnused(true);
    EXPECT_EQ(pool->inactiveCount(), 10);
    Frames(1);
    // The pool's own count is checked at once, the child objects after a frame has passed.
    EXPECT_EQ(pool->gameObject().childCount(), 10u);
    PoolManager::DestroyAllInactive(false);
    EXPECT_EQ(pool->inactiveCount(), 0);
}

TEST_F(PoolTest, DestroyedPoolsAndPoolManagersEmptyTheRegistry) {
    Pool* pool = PoolManager::CreatePool("Spark", 1, false, 0);
    // No frame is stepped before the check: the registry must drop a destroyed pool at once, or it
    // would keep a pointer to it.
    world.Destroy(&pool->gameObject());
    EXPECT_EQ(PoolManager::Count(), 0u);

    GameObject* manager = world.CreateObject("PoolManager");
    manager->AddComponent<PoolManager>();
    PoolManager::CreatePool("Spark", 0, false, 0);
    EXPECT_EQ(PoolManager::Count(), 1u);
    world.Destroy(manager);
    EXPECT_EQ(PoolManager::Count(), 0u);
}

}  // namespace
}  // namespace quillet
