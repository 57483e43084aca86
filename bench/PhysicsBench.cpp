// What the engine adds to the solver: one scene of jointed boxes on a floor, stepped on both by turns.
// The counter "ratio" is the engine's time over the bare solver's; it should stay below 1.6.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

// Builds the same row of hinged boxes twice, once through the engine's components and once
// straight on Box2D, then times one step of each by turns. The two scenes share the layout
// constants, PlaceOf and the step length, so a change to one scene's layout has to be made in the
// other as well, or the ratio no longer compares like with like. Both run some untimed steps
// first, and the summed timings become the counters.
constexpr int kBoxes = 1500;
constexpr int kBoxesPerChain = 15;
constexpr float kSpacing = 1.2f;
// About 3602 units, twice the row's 1800, so the outermost boxes stand far from the floor's ends.
constexpr float kFloorWidth = 2 * (kBoxes + 1) * kSpacing;
constexpr int kSettlingSteps = 20;

// Centres the row on x = 0: box 0 stands at -900, box 750 at 0 and box 1499 at 898.8. At y = 0.5 a
// box one unit high just touches the floor, whose top is at 0.
Vec2 PlaceOf(int box) {
    return {static_cast<float>(box - kBoxes / 2) * kSpacing, 0.5f};
}

class StayCounter final : public Component {
public:
    // Borrowed from the scene and dereferenced unchecked, so it must be set before the first step.
    long* stays = nullptr;

private:
    void OnCollisionStay(const Collision&) override { ++*stays; }
};

/// The boxes are kept awake in both scenes: asleep, neither would do any work.
class EngineScene {
public:
    long stays = 0;

    EngineScene() {
        SceneObject& floor = SceneObject::Create("Floor");
        floor.GetTransform().SetPosition(Vec2(0, -1));
        floor.AddComponent<BoxCollider>().SetSize({kFloorWidth, 2});
        for (int i = 0; i < kBoxes; ++i) {
            SceneObject& box = SceneObject::Create("Box");
            box.GetTransform().SetPosition(PlaceOf(i));
            _bodies.push_back(&box.AddComponent<Rigidbody>());
            _bodies.back()->SetInterpolated(true);
            box.AddComponent<BoxCollider>();
            box.AddComponent<StayCounter>().stays = &stays;
            // Boxes 0, 15, 30 and so on start a new chain and get no hinge, which makes 100 chains
            // of 14 hinges each. BareScene tests the same condition.
            if (i % kBoxesPerChain == 0) continue;
            auto& hinge = box.AddComponent<HingeJoint>();
            hinge.SetConnectedBody(_bodies[i - 1]);
            // Half the spacing to the left is the midpoint between the two boxes: box 16 at -880.8
            // and box 15 at -882 meet at -881.4.
            hinge.SetAnchor({-kSpacing / 2, 0});
            hinge.SetBreakForce(1e6f);
        }
    }

    void Step() {
        // Waking is part of the timed step, so its cost counts as the engine's; the bare scene
        // switches sleeping off once instead.
        for (Rigidbody* body : _bodies) body->WakeUp();
        _engine.RunFrame(Time::kStep);
    }

private:
    Engine _engine{{.simulated = true}};
    std::vector<Rigidbody*> _bodies;
};

class BareScene {
public:
    BareScene() {
        _world.SetAllowSleeping(false);
        _world.SetContinuousPhysics(false);
        AddBox(b2_staticBody, {0, -1}, {kFloorWidth, 2});
        b2Body* previous = nullptr;
        for (int i = 0; i < kBoxes; ++i) {
            b2Body* box = AddBox(b2_dynamicBody, PlaceOf(i), {1, 1});
            // Box 0 starts a chain, so previous is never null where a hinge is made.
            if (i % kBoxesPerChain != 0) {
                b2RevoluteJointDef hinge;
                hinge.Initialize(box, previous, box->GetWorldPoint({-kSpacing / 2, 0}));
                _world.CreateJoint(&hinge);
            }
            previous = box;
        }
    }

    void Step() { _world.Step(Time::kStep, Physics::VelocityIterations(), Physics::PositionIterations()); }

private:
    b2Body* AddBox(b2BodyType type, Vec2 position, Vec2 size) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = {position.x, position.y};
        b2PolygonShape shape;
        // SetAsBox takes half extents, hence the halving.
        shape.SetAsBox(size.x / 2, size.y / 2);
        b2Body* body = _world.CreateBody(&definition);
        body->CreateFixture(&shape, 1)->SetFriction(PhysicsMaterial::kDefaultFriction);
        return body;
    }

    b2World _world{{0, Physics::Gravity().y}};
};

template <class Scene>
double MillisecondsToStep(Scene& scene) {
    const auto start = std::chrono::steady_clock::now();
    scene.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void JointedBoxes(benchmark::State& state) {
    EngineScene engine;
    BareScene bare;
    for (int i = 0; i < kSettlingSteps; ++i) {
        engine.Step();
        bare.Step();
    }

    // Drops the contacts counted while settling, so that the average covers the timed steps alone.
    engine.stays = 0;
    double engineTime = 0, bareTime = 0;
    for (auto _ : state) {
        engineTime += MillisecondsToStep(engine);
        bareTime += MillisecondsToStep(bare);
    }
    state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
    state.counters["stays"] = {static_cast<double>(engine.stays), benchmark::Counter::kAvgIterations};
    // Both sums cover the same iterations, so their quotient needs no averaging.
    state.counters["ratio"] = engineTime / bareTime;
}
// The fixed count makes each run simulate the same 520 steps, 20 of them settling.
BENCHMARK(JointedBoxes)->Unit(benchmark::kMillisecond)->Iterations(500);

} // namespace
} // namespace yard

BENCHMARK_MAIN();
