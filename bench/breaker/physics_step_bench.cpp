// The physics step of the brick-breaker mode with 500 balls in flight under eight full rows of
// blocks (budget: median ≤ 2 ms and ≤ 1.25 × the baseline), against the baseline of a bare Box2D
// world holding the same bodies with the same filters, stepped the same way in the same run. The
// mode's step adds what the game needs: bodies following moved objects, objects following bodies,
// the kept ball speed and the contact queue delivered after the step.
#include "bench/common/median.h"
#include "breaker/breaker_layout.h"
#include "platform/engine/world.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/world2d/world_space.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace quillet::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace breaker;

constexpr int kBalls = 500;
constexpr int kRows = 8;
constexpr float kStep = 1.0f / 60;

// The one description both worlds are built from, so that the ratio compares equal loads.
// Positions are centres and sizes are full extents.
struct Layout {
    struct Box {
        Vector2 at, size;
        int layer;
    };
    std::vector<Box> boxes;
    std::vector<std::pair<Vector2, Vector2>> balls;  // position, velocity
    int ballLayer, blockLayer, wallLayer;

    Layout() {
        ballLayer = PhysicsLayers::NameToLayer("Ball");
        blockLayer = PhysicsLayers::NameToLayer("Block");
        wallLayer = PhysicsLayers::NameToLayer("Wall");
        const float h = CeilingY - FloorY, mid = (CeilingY + FloorY) / 2;
        // Each side wall is 1 thick with its centre 0.5 outside the field, which puts its inner
        // face exactly on the field's edge. The extra 4 of height reaches 2 past the floor and the
        // ceiling, closing the corners.
        boxes.push_back({{-FieldWidth / 2 - 0.5f, mid}, {1, h + 4}, wallLayer});
        boxes.push_back({{FieldWidth / 2 + 0.5f, mid}, {1, h + 4}, wallLayer});
        boxes.push_back({{0, CeilingY + 0.5f}, {FieldWidth + 2, 1}, wallLayer});
        // The floor is solid here, so balls bounce back and all of them stay in flight for the
        // whole measurement.
        boxes.push_back({{0, FloorY - 0.5f}, {FieldWidth + 2, 1}, wallLayer});
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < Columns; ++column)
                boxes.push_back({{ColumnX(column), SlotY(row)}, BlockSize, blockLayer});
        // The fixed seed gives each run the same balls. The draws go angle, x, y for each ball;
        // changing that order changes the layout.
        std::mt19937 random(5);
        std::uniform_real_distribution<float> x(-FieldWidth / 2 + 0.2f, FieldWidth / 2 - 0.2f);
        // Balls start at least 0.6 below the centre of row kRows - 1 and 0.2 above the floor.
        std::uniform_real_distribution<float> y(FloorY + 0.2f, SlotY(kRows - 1) - 0.6f);
        std::uniform_real_distribution<float> angle(-1.45f, 1.45f);
        for (int i = 0; i < kBalls; ++i) {
            // The angle is measured from straight up: 0 gives (0, BallSpeed), and the limit of
            // 1.45 radians, about 83 degrees, still leaves 0.12 of the speed upward. Sine and
            // cosine keep the total at BallSpeed.
            const float a = angle(random);
            balls.push_back({{x(random), y(random)}, {-std::sin(a) * BallSpeed, std::cos(a) * BallSpeed}});
        }
    }
    // The ball layer is left out, so balls pass through one another and meet only blocks and
    // walls.
    LayerMask BallMask() const { return LayerBit(blockLayer) | LayerBit(wallLayer); }
};

// The bare world: the same bodies straight on Box2D.
struct BareWorld {
    b2World world{{0, 0}};
    explicit BareWorld(const Layout& layout) {
        for (const auto& box : layout.boxes) {
            b2BodyDef bd;
            bd.position = {box.at.x, box.at.y};
            b2PolygonShape shape;
            // Box2D takes half extents: a wall 1 wide is passed as 0.5.
            shape.SetAsBox(box.size.x / 2, box.size.y / 2);
            b2FixtureDef fd;
            fd.shape = &shape;
            fd.friction = 0;
            // Box2D lets two fixtures collide only if each one's mask accepts the other's
            // category, so boxes and balls must both name each other.
            fd.filter.categoryBits = LayerBit(box.layer);
            fd.filter.maskBits = LayerBit(layout.ballLayer);
            world.CreateBody(&bd)->CreateFixture(&fd);
        }
        for (const auto& [at, velocity] : layout.balls) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position = {at.x, at.y};
            bd.linearVelocity = {velocity.x, velocity.y};
            bd.gravityScale = 0;
            bd.fixedRotation = true;
            b2CircleShape shape;
            shape.m_radius = BallRadius;
            b2FixtureDef fd;
            fd.shape = &shape;
            // Box2D uses the larger restitution of a pair, so a ball's 1 gives a full bounce
            // although the boxes keep the default 0. It uses the lower threshold, so 0 on the ball
            // makes slow hits bounce too.
            fd.restitution = 1;
            fd.restitutionThreshold = 0;
            fd.friction = 0;
            fd.density = 1;  // as the mode's balls (a dynamic body without density meets nothing)
            fd.filter.categoryBits = LayerBit(layout.ballLayer);
            fd.filter.maskBits = layout.BallMask();
            world.CreateBody(&bd)->CreateFixture(&fd);
        }
    }
    double Median(int steps) {
        std::vector<double> times;
        for (int i = 0; i < steps; ++i) {
            const auto start = Clock::now();
            // Eight velocity and three position iterations; the ratio is fair only while the
            // mode's scene solves with the same counts.
            world.Step(kStep, 8, 3);
            times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        // The qualifier is needed because this member function hides the free Median.
        return bench::Median(times);
    }
};

// The mode's world: the same bodies as components under a world-space root.
struct ModeWorld {
    World world;
    PhysicsScene* scene;
    explicit ModeWorld(const Layout& layout) {
        GameObject* root = world.CreateObject("World");
        root->AddComponent<WorldSpace>();
        scene = root->AddComponent<PhysicsScene>();
        for (const auto& box : layout.boxes) {
            GameObject* object = world.CreateObject("Box", root);
            WorldSpace::SetLocalPosition(*object, box.at);
            auto* body = object->AddComponent<Rigidbody2D>();
            body->collider.shape = ShapeType::Box;
            body->collider.size = box.size;
            body->collider.friction = 0;
            body->collider.layer = box.layer;
            body->collider.mask = LayerBit(layout.ballLayer);
        }
        for (const auto& [at, velocity] : layout.balls) {
            GameObject* object = world.CreateObject("Ball", root);
            WorldSpace::SetLocalPosition(*object, at);
            auto* body = object->AddComponent<Rigidbody2D>();
            body->body.type = BodyType::Dynamic;
            body->body.gravityScale = 0;
            body->body.velocity = velocity;
            // Only the radius is set; the shape stays at the collider's default, unlike the boxes
            // above.
            body->collider.radius = BallRadius;
            body->collider.restitution = 1;
            body->collider.friction = 0;
            body->collider.layer = layout.ballLayer;
            body->collider.mask = layout.BallMask();
            // The bare world has no counterpart to these two settings, so their cost shows up in
            // the ratio.
            body->constantSpeed = BallSpeed;
            body->minVerticalSpeed = BallMinVerticalSpeed;
        }
        Time::SetTimeScale(0);  // the benchmark steps the physics itself
        world.Step(kStep);
    }
};

// Steps both worlds in one run on the same machine state, the bare one first as the baseline, then
// the mode's world once per iteration.
void BM_BreakerPhysicsStep(benchmark::State& state) {
    const Layout layout;
    ModeWorld mode(layout);
    BareWorld bare(layout);
    // Both settle their contact lists first.
    for (int i = 0; i < 60; ++i) mode.scene->StepOnce(kStep);
    // The returned median is dropped: these 60 steps are one simulated second of warm-up, matching
    // the mode's world.
    bare.Median(60);
    const double baseline = bare.Median(601);
    std::vector<double> times;
    // Reserved up front, and the loop stops storing at capacity, so the vector never reallocates
    // between timed steps.
    times.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = Clock::now();
        mode.scene->StepOnce(kStep);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Reports just the step, leaving the bookkeeping out; this works together with
        // UseManualTime in the registration.
        state.SetIterationTime(seconds);
        if (times.size() < times.capacity()) times.push_back(seconds);
    }
    const double median = Median(times);
    state.counters["median_ms"] = median * 1e3;
    state.counters["bare_box2d_ms"] = baseline * 1e3;
    // For example, a median of 1.5 ms over a baseline of 1.25 ms gives 1.2. A zero baseline
    // reports 0 instead of dividing.
    state.counters["ratio_to_bare"] = baseline > 0 ? median / baseline : 0;
}
// 600 iterations simulate 10 seconds. Each repetition calls the function again, so both worlds and
// the baseline are made anew.
BENCHMARK(BM_BreakerPhysicsStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(3);

}  // namespace
}  // namespace quillet::bench
