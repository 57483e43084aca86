// The whole game on its default map, one thread, simulated time. Each scene's physics is also copied into a bare
// solver world, which steps the same bodies and joints (16/16 iterations) in the same run; "ratio" is the game's time
// over the bare solver's for the same simulated time. The copy sleeps by the game's rule (a body that the game lets
// sleep may sleep in the copy too), and is also timed with every body kept awake. Beside it stands a plain world of as
// many ragdolls of 15 boxes, built in the same run: a copy that costs far more than that is solving a scene that
// fights itself (bodies started inside each other or inside a wall), and the scene is what needs mending.
//
//   GameBench [start|physics|standing|standing400|heap|frames|air|drawn|draw|memory|memory200]...   (all but air,
//   drawn and draw when none is named)
//   GAMEBENCH_SECONDS sets how many simulated seconds each physics scene is timed over (3); GAMEBENCH_SHOT names a
//   screenshot of the drawn scene.

#include <box2d/box2d.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <numeric>
#include <set>
#include <sstream>

#include "catalogue/MenuItemsConfig.h"
#include "engine/async/Workers.h"
#include "engine/inject/Container.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "interaction/camera/CameraController.h"
#include "interaction/preferences/PreferencesManager.h"
#include "playtest/GameCommands.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/maps/LevelService.h"
#include "shell/states/GameStateManager.h"
#include "world/World.h"
#include "world/environment/Bounds.h"
#include "world/environment/LevelSettings.h"
#include "world/environment/WorldTemperature.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBareIterations = 16;
constexpr int kFramesPerSecond = 60;
constexpr int kStepsPerSecond = 50;
/// Wide enough that no two buddies' arms start inside each other, narrow enough that 100 fit between the map's walls.
constexpr float kBuddySpacing = 1.2f;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The time this thread ran, so that a busy machine does not count against either side.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Service>
Service& Get() {
    return Container::Innermost()->Resolve<Service>();
}

const ItemData& Item(std::string_view id) {
    const ItemData* item = Get<ConfigsStorage>().GetMenuItemsConfig().GetItemData(id);
    if (!item) throw std::runtime_error(fmt::format("no item {}", id));
    return *item;
}

/// The game's solver world copied body by body, with the game's collision filter reduced to what it decided.
class BareCopy final : private b2ContactFilter {
public:
    /// `sleeps`: bodies may sleep where the game lets them (and start as awake as they are there); otherwise all are
    /// kept awake.
    BareCopy(b2World& original, bool sleeps) {
        _world.SetAllowSleeping(sleeps && original.GetAllowSleeping());
        _world.SetContinuousPhysics(false);
        _world.SetContactFilter(this);
        std::unordered_map<const b2Body*, b2Body*> copies;
        std::vector<b2Fixture*> originals;
        for (b2Body* body = original.GetBodyList(); body; body = body->GetNext()) {
            b2BodyDef definition;
            definition.type = body->GetType();
            definition.position = body->GetPosition();
            definition.angle = body->GetAngle();
            definition.linearVelocity = body->GetLinearVelocity();
            definition.angularVelocity = body->GetAngularVelocity();
            definition.linearDamping = body->GetLinearDamping();
            definition.angularDamping = body->GetAngularDamping();
            definition.gravityScale = body->GetGravityScale();
            definition.fixedRotation = body->IsFixedRotation();
            definition.enabled = body->IsEnabled();
            definition.allowSleep = sleeps && body->IsSleepingAllowed();
            definition.awake = !sleeps || body->IsAwake();
            b2Body* copy = _world.CreateBody(&definition);
            copies[body] = copy;
            for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                b2FixtureDef shape;
                shape.shape = fixture->GetShape();
                shape.density = fixture->GetDensity();
                shape.friction = fixture->GetFriction();
                shape.restitution = fixture->GetRestitution();
                shape.isSensor = fixture->IsSensor();
                shape.userData.pointer = originals.size();
                originals.push_back(fixture);
                copy->CreateFixture(&shape);
            }
            if (body->GetType() == b2_dynamicBody) {
                b2MassData mass;
                body->GetMassData(&mass);
                copy->SetMassData(&mass);
            }
            bodies += body->GetType() == b2_dynamicBody;
        }
        for (const b2Fixture* fixture : originals) {
            _layers.push_back(ColliderOf(*const_cast<b2Fixture*>(fixture)).Owner().Layer());
        }
        for (std::size_t a = 0; a < originals.size(); ++a) {
            const Collider& first = ColliderOf(*originals[a]);
            for (std::size_t b = a + 1; b < originals.size(); ++b) {
                if (Physics::IsIgnored(first, ColliderOf(*originals[b]))) _ignored.emplace(a, b);
            }
        }
        for (b2Joint* joint = original.GetJointList(); joint; joint = joint->GetNext()) {
            if (CopyJoint(*joint, *copies[joint->GetBodyA()], *copies[joint->GetBodyB()])) ++joints;
        }
    }

    /// Kept out of line, like GameSecond, so that an instruction profile shows each side's cost under its own name.
    [[gnu::noinline]] void StepSecond() {
        for (int i = 0; i < kStepsPerSecond; ++i) _world.Step(Time::kStep, kBareIterations, kBareIterations);
    }

    int bodies = 0;
    int joints = 0;

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        auto first = a->GetUserData().pointer, second = b->GetUserData().pointer;
        if (first > second) std::swap(first, second);
        return Physics::LayersCollide(_layers[first], _layers[second]) && !_ignored.contains({first, second});
    }

    template <class Definition>
    void Finish(Definition& definition, const b2Joint& joint, b2Body& a, b2Body& b) {
        definition.bodyA = &a;
        definition.bodyB = &b;
        definition.collideConnected = joint.GetCollideConnected();
        _world.CreateJoint(&definition);
    }

    bool CopyJoint(b2Joint& joint, b2Body& a, b2Body& b) {
        switch (joint.GetType()) {
            case e_revoluteJoint: {
                auto& j = static_cast<b2RevoluteJoint&>(joint);
                b2RevoluteJointDef d;
                d.localAnchorA = j.GetLocalAnchorA();
                d.localAnchorB = j.GetLocalAnchorB();
                d.referenceAngle = j.GetReferenceAngle();
                d.enableLimit = j.IsLimitEnabled();
                d.lowerAngle = j.GetLowerLimit();
                d.upperAngle = j.GetUpperLimit();
                d.enableMotor = j.IsMotorEnabled();
                d.motorSpeed = j.GetMotorSpeed();
                d.maxMotorTorque = j.GetMaxMotorTorque();
                Finish(d, joint, a, b);
                return true;
            }
            case e_weldJoint: {
                auto& j = static_cast<b2WeldJoint&>(joint);
                b2WeldJointDef d;
                d.localAnchorA = j.GetLocalAnchorA();
                d.localAnchorB = j.GetLocalAnchorB();
                d.referenceAngle = j.GetReferenceAngle();
                d.stiffness = j.GetStiffness();
                d.damping = j.GetDamping();
                Finish(d, joint, a, b);
                return true;
            }
            case e_distanceJoint: {
                auto& j = static_cast<b2DistanceJoint&>(joint);
                b2DistanceJointDef d;
                d.localAnchorA = j.GetLocalAnchorA();
                d.localAnchorB = j.GetLocalAnchorB();
                d.length = j.GetLength();
                d.minLength = j.GetMinLength();
                d.maxLength = j.GetMaxLength();
                d.stiffness = j.GetStiffness();
                d.damping = j.GetDamping();
                Finish(d, joint, a, b);
                return true;
            }
            case e_prismaticJoint: {
                auto& j = static_cast<b2PrismaticJoint&>(joint);
                b2PrismaticJointDef d;
                d.localAnchorA = j.GetLocalAnchorA();
                d.localAnchorB = j.GetLocalAnchorB();
                d.localAxisA = j.GetLocalAxisA();
                d.referenceAngle = j.GetReferenceAngle();
                d.enableLimit = j.IsLimitEnabled();
                d.lowerTranslation = j.GetLowerLimit();
                d.upperTranslation = j.GetUpperLimit();
                d.enableMotor = j.IsMotorEnabled();
                d.motorSpeed = j.GetMotorSpeed();
                d.maxMotorForce = j.GetMaxMotorForce();
                Finish(d, joint, a, b);
                return true;
            }
            case e_wheelJoint: {
                auto& j = static_cast<b2WheelJoint&>(joint);
                b2WheelJointDef d;
                d.localAnchorA = j.GetLocalAnchorA();
                d.localAnchorB = j.GetLocalAnchorB();
                d.localAxisA = j.GetLocalAxisA();
                d.enableMotor = j.IsMotorEnabled();
                d.motorSpeed = j.GetMotorSpeed();
                d.maxMotorTorque = j.GetMaxMotorTorque();
                d.stiffness = j.GetStiffness();
                d.damping = j.GetDamping();
                Finish(d, joint, a, b);
                return true;
            }
            case e_frictionJoint: {
                auto& j = static_cast<b2FrictionJoint&>(joint);
                b2FrictionJointDef d;
                d.localAnchorA = j.GetLocalAnchorA();
                d.localAnchorB = j.GetLocalAnchorB();
                d.maxForce = j.GetMaxForce();
                d.maxTorque = j.GetMaxTorque();
                Finish(d, joint, a, b);
                return true;
            }
            case e_motorJoint: {
                auto& j = static_cast<b2MotorJoint&>(joint);
                b2MotorJointDef d;
                d.linearOffset = j.GetLinearOffset();
                d.angularOffset = j.GetAngularOffset();
                d.maxForce = j.GetMaxForce();
                d.maxTorque = j.GetMaxTorque();
                d.correctionFactor = j.GetCorrectionFactor();
                Finish(d, joint, a, b);
                return true;
            }
            default: return false;
        }
    }

    b2World _world{b2Vec2(0, Physics::Gravity().y)};
    std::vector<int> _layers;
    std::set<std::pair<std::uintptr_t, std::uintptr_t>> _ignored;
};

struct Run {
    std::ostringstream log;
    std::unique_ptr<Playtest> playtest;

    explicit Run(bool drawn = false) {
        PlaytestOptions options;
        options.display.mode = drawn ? DisplayMode::Offscreen : DisplayMode::NoDraw;
        options.display.drawsEveryFrame = drawn;
        playtest = std::make_unique<Playtest>(options, log);
    }
    ~Run() { playtest->Quit(); }

    void Boot() { playtest->Run("boot veteran"); }
    void Frames(int count) { playtest->RunFrames(count); }
    double TimeFrame() {
        const double start = ThreadMilliseconds();
        playtest->RunFrames(1);
        return ThreadMilliseconds() - start;
    }
};

/// The height of the ground under x, found from far above.
float GroundAt(float x) {
    const RayHit hit = Physics::CastRay({x, 200}, {0, -1}, 400);
    return hit ? hit.point.y : 0;
}

/// The width between the map's walls.
constexpr float kMapInside = 124;

void SpawnRow(int count, float spacing) {
    const float ground = GroundAt(0);
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * spacing;
        SpawnItem(Item("Character/Buddy"), {x, ground + 1.2f});
    }
}

void SpawnHeap(int count) {
    const float ground = GroundAt(0);
    constexpr int kColumns = 10;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i % kColumns - kColumns / 2) * 0.8f + (i / kColumns % 2) * 0.4f;
        SpawnItem(Item("Character/Buddy"), {x, ground + 2 + static_cast<float>(i / kColumns) * 2.6f});
    }
}

/// A plain solver world of ragdolls of 15 boxes each (head, neck, three for the trunk, two for each arm, three for each
/// leg), standing side by side on a floor with their joints held stiff by motors, as the game's buddies stand: what so
/// many bodies and joints cost when nothing in the scene fights.
class PlainRagdolls {
public:
    PlainRagdolls(int count, float spacing) {
        _world.SetAllowSleeping(false);
        b2BodyDef floorDefinition;
        b2Body* floor = _world.CreateBody(&floorDefinition);
        b2PolygonShape floorShape;
        floorShape.SetAsBox(count * spacing / 2 + 10, 1, b2Vec2(0, -1), 0);
        floor->CreateFixture(&floorShape, 0);
        for (int i = 0; i < count; ++i) Build(i, (static_cast<float>(i) - (count - 1) / 2.0f) * spacing);
        // Let them settle on their feet, as the game's scenes do before they are timed.
        for (int i = 0; i < kStepsPerSecond; ++i) Step();
    }

    [[gnu::noinline]] void StepSecond() {
        for (int i = 0; i < kStepsPerSecond; ++i) Step();
    }

    int bodies = 0;
    int joints = 0;

private:
    void Step() { _world.Step(Time::kStep, kBareIterations, kBareIterations); }

    b2Body* Box(int ragdoll, float x, float y, float halfWidth, float halfHeight) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position.Set(x, y);
        definition.allowSleep = false;
        b2Body* body = _world.CreateBody(&definition);
        b2PolygonShape shape;
        shape.SetAsBox(halfWidth, halfHeight);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = 0.6f;
        // The limbs of one ragdoll pass through each other, as a character's do.
        fixture.filter.groupIndex = static_cast<int16>(-1 - ragdoll % 30000);
        body->CreateFixture(&fixture);
        ++bodies;
        return body;
    }

    void Hinge(b2Body* parent, b2Body* child, float x, float y) {
        b2RevoluteJointDef definition;
        definition.Initialize(parent, child, b2Vec2(x, y));
        definition.enableLimit = true;
        definition.lowerAngle = -1.2f;
        definition.upperAngle = 1.2f;
        definition.enableMotor = true;
        definition.maxMotorTorque = kHoldingTorque;
        _world.CreateJoint(&definition);
        ++joints;
    }

    void Build(int ragdoll, float x) {
        b2Body* pelvis = Box(ragdoll, x, 1.0f, 0.16f, 0.1f);
        b2Body* belly = Box(ragdoll, x, 1.22f, 0.15f, 0.11f);
        b2Body* chest = Box(ragdoll, x, 1.46f, 0.17f, 0.13f);
        b2Body* neck = Box(ragdoll, x, 1.65f, 0.05f, 0.05f);
        b2Body* head = Box(ragdoll, x, 1.82f, 0.12f, 0.13f);
        Hinge(pelvis, belly, x, 1.1f);
        Hinge(belly, chest, x, 1.33f);
        Hinge(chest, neck, x, 1.6f);
        Hinge(neck, head, x, 1.7f);
        for (const float side : {-1.0f, 1.0f}) {
            const float arm = x + side * 0.22f, leg = x + side * 0.08f;
            b2Body* upperArm = Box(ragdoll, arm, 1.4f, 0.05f, 0.14f);
            b2Body* forearm = Box(ragdoll, arm, 1.12f, 0.045f, 0.14f);
            Hinge(chest, upperArm, arm, 1.54f);
            Hinge(upperArm, forearm, arm, 1.26f);
            b2Body* thigh = Box(ragdoll, leg, 0.74f, 0.07f, 0.18f);
            b2Body* shin = Box(ragdoll, leg, 0.38f, 0.06f, 0.18f);
            b2Body* foot = Box(ragdoll, leg + 0.05f, 0.1f, 0.1f, 0.04f);
            Hinge(pelvis, thigh, leg, 0.92f);
            Hinge(thigh, shin, leg, 0.56f);
            Hinge(shin, foot, leg, 0.16f);
        }
    }

    /// Newton metres: far more than gravity's pull on these few hundred grams of boxes.
    static constexpr float kHoldingTorque = 5;
    b2World _world{b2Vec2(0, Physics::Gravity().y)};
};

/// Pairs of bodies of different objects (or an object and the map) that the solver would have to push apart at once:
/// overlapping shapes that collide and are not jointed to each other. A scene starts with none, or the bench times a
/// world fighting itself.
bool Jointed(b2Body& a, const b2Body& b) {
    for (b2JointEdge* edge = a.GetJointList(); edge; edge = edge->next) {
        if (edge->other == &b && !edge->joint->GetCollideConnected()) return true;
    }
    return false;
}

int StartingOverlaps() {
    // What was just spawned and placed may still wait in the world's queue of changes, which the next step applies
    // first: the solver's bodies are read once they stand where the step will find them.
    PhysicsWorld::Current().Sync();
    b2World& world = PhysicsWorld::Current().Solver();
    struct Query final : b2QueryCallback {
        b2Fixture* fixture = nullptr;
        int child = 0;
        int found = 0;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* a = fixture->GetBody();
            b2Body* b = other->GetBody();
            if (a >= b || other->IsSensor() || Jointed(*a, *b)) return true;
            if (a->GetType() != b2_dynamicBody && b->GetType() != b2_dynamicBody) return true;
            const Collider& first = ColliderOf(*fixture);
            const Collider& second = ColliderOf(*other);
            // A character's own limbs are its own affair: they start as its pose lays them, in the game as in the
            // copy.
            if (&first.Owner().GetTransform().Root() == &second.Owner().GetTransform().Root() ||
                !Physics::LayersCollide(first.Owner().Layer(), second.Owner().Layer()) ||
                Physics::IsIgnored(first, second)) {
                return true;
            }
            for (int childB = 0; childB < other->GetShape()->GetChildCount(); ++childB) {
                if (b2TestOverlap(fixture->GetShape(), child, other->GetShape(), childB, a->GetTransform(),
                                  b->GetTransform())) {
                    ++found;
                    break;
                }
            }
            return true;
        }
    } query;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->IsSensor()) continue;
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                query.fixture = fixture;
                query.child = child;
                b2AABB box;
                fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
                world.QueryAABB(&query, box);
            }
        }
    }
    return query.found;
}

/// Makes the map's floor this wide and moves its walls out past its ends, for rows longer than the map. Its bounds
/// grow as wide: the game takes away whatever stays out of them for a few seconds, so buddies past the map's own width
/// would otherwise come apart in the middle of a measurement.
void WidenMap(float width) {
    for (Box* bounds :
         {LevelSettings::instance && LevelSettings::instance->bounds ? &LevelSettings::instance->bounds->boundingBox
                                                                     : nullptr,
          World::main && World::main->cameraController ? &World::main->cameraController->boundingBox : nullptr}) {
        if (bounds) bounds->extents.x = std::max(bounds->extents.x, width / 2);
    }
    SceneObject& floor = Required(Scenes::FindObject("Floor"));
    const Vec3 scale = floor.GetTransform().LocalScale();
    floor.GetTransform().SetLocalScale(Vec3(width, scale.y, scale.z));
    for (const auto& [name, side] : {std::pair{"LeftWall", -1.0f}, std::pair{"RightWall", 1.0f}}) {
        Transform& wall = Required(Scenes::FindObject(name)).GetTransform();
        const Vec2 at = wall.Position();
        wall.SetPosition(Vec2(side * (width / 2 + wall.LocalScale().x / 2), at.y));
    }
}

int AwakeBodies() {
    int awake = 0;
    for (b2Body* body = PhysicsWorld::Current().Solver().GetBodyList(); body; body = body->GetNext()) {
        awake += body->GetType() == b2_dynamicBody && body->IsAwake();
    }
    return awake;
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
}

struct SecondCost {
    double game = 0;
    /// The copy stepped by the game's rule for sleeping, and with every body kept awake.
    double bare = 0, bareAwake = 0;
    /// A plain world of as many 15-box ragdolls.
    double plain = 0;
    int bodies = 0, joints = 0;
    /// Dynamic bodies awake in the game when the last second ended.
    int awake = 0;
};

[[gnu::noinline]] void GameSecond(Run& run) {
    run.Frames(kFramesPerSecond);
}

template <class World>
double TimeSecond(World& world) {
    const double start = ThreadMilliseconds();
    world.StepSecond();
    return ThreadMilliseconds() - start;
}

/// Simulated seconds of the game, each followed by the same second of bare copies taken just before it.
SecondCost MeasureSeconds(Run& run, int seconds, int ragdolls) {
    SecondCost cost;
    for (int i = 0; i < seconds; ++i) {
        b2World& solver = PhysicsWorld::Current().Solver();
        BareCopy sleeping(solver, true), awake(solver, false);
        cost.bodies = sleeping.bodies;
        cost.joints = sleeping.joints;
        const double start = ThreadMilliseconds();
        GameSecond(run);
        cost.game += (ThreadMilliseconds() - start) / seconds;
        cost.bare += TimeSecond(sleeping) / seconds;
        cost.bareAwake += TimeSecond(awake) / seconds;
    }
    cost.awake = AwakeBodies();
    PlainRagdolls plain(ragdolls, kBuddySpacing);
    for (int i = 0; i < seconds; ++i) cost.plain += TimeSecond(plain) / seconds;
    return cost;
}

void Print(std::string_view name, const SecondCost& cost) {
    fmt::print(
        "{:<26} game {:7.1f} ms/s | bare {:7.1f} ratio {:5.2f} | bare awake {:7.1f} ratio {:5.2f} | plain ragdolls "
        "{:7.1f}, bare awake / plain {:4.2f} | {} bodies ({} awake), {} joints\n",
        name, cost.game, cost.bare, cost.game / cost.bare, cost.bareAwake, cost.game / cost.bareAwake, cost.plain,
        cost.bareAwake / cost.plain, cost.bodies, cost.awake, cost.joints);
}

enum class Layout { Row, Heap };

/// Three unless GAMEBENCH_SECONDS says otherwise: one is enough under an instruction profiler.
int MeasuredSeconds() {
    const char* seconds = std::getenv("GAMEBENCH_SECONDS");
    return seconds ? std::max(1, std::atoi(seconds)) : 3;
}

SecondCost BuddyScene(std::string_view name, int count, Layout layout) {
    Run run;
    // The wound atlas has room for fewer characters than the largest scene holds, and says so once it is full.
    run.playtest->AllowErrors("Texture to small");
    run.Boot();
    const float rowWidth = static_cast<float>(count) * kBuddySpacing;
    // The map holds 124 units between its walls; a longer row gets a floor as long, in place of the map's own.
    if (layout == Layout::Row && rowWidth > kMapInside) WidenMap(rowWidth + 20);
    layout == Layout::Heap ? SpawnHeap(count) : SpawnRow(count, kBuddySpacing);
    if (const int overlaps = StartingOverlaps()) {
        throw std::runtime_error(fmt::format("{}: {} pairs of bodies start inside each other", name, overlaps));
    }
    run.Frames(layout == Layout::Heap ? 4 * kFramesPerSecond : kFramesPerSecond);
    const SecondCost cost = MeasureSeconds(run, MeasuredSeconds(), count);
    Print(name, cost);
    return cost;
}

void PhysicsScenes() {
    const SecondCost hundred = BuddyScene("100 standing", 100, Layout::Row);
    BuddyScene("100 in a heap", 100, Layout::Heap);
    const SecondCost four = BuddyScene("400 standing, long floor", 400, Layout::Row);
    fmt::print("{:<26} {:.2f} x the 100 (bare solver {:.2f} x, awake {:.2f} x)\n", "400 vs 100",
               four.game / hundred.game, four.bare / hundred.bare, four.bareAwake / hundred.bareAwake);
}

/// One timed frame of the drawn scene, apart so that a profiler can collect only these.
[[gnu::noinline]] double DrawnSceneFrame(Run& run) {
    return run.TimeFrame();
}

/// 100 standing buddies, all in view, drawn offscreen at 1280 x 720: the main thread's time a frame, and what the
/// drawing itself takes of it (from the end of the effects to the end of the frame). They stand in four rows of 25, on
/// the ground and on three unseen shelves above it, so that each is as large as at the game's usual zoom.
void DrawnFrames() {
    Run run(true);
    run.Boot();
    constexpr int kRows = 4, kColumns = 25;
    constexpr float kRowHeight = 3.2f, kShelfThickness = 0.4f;
    const float ground = GroundAt(0), width = kColumns * kBuddySpacing;
    for (int row = 0; row < kRows; ++row) {
        const float floor = ground + row * kRowHeight;
        if (row > 0) {
            SceneObject& shelf = SceneObject::Create(fmt::format("BenchShelf{}", row));
            shelf.GetTransform().SetPosition(Vec2(0, floor - kShelfThickness / 2));
            shelf.AddComponent<BoxCollider>().SetSize({width + 1, kShelfThickness});
        }
        for (int column = 0; column < kColumns; ++column) {
            const float x = (static_cast<float>(column) - (kColumns - 1) / 2.0f) * kBuddySpacing;
            SpawnItem(Item("Character/Buddy"), {x, floor + 1.2f});
        }
    }
    Camera& camera = Required(Camera::Main());
    // The rows are 30 units wide; the view's half-height is its half-width over the screen's 16:9.
    camera.orthographicSize = (width + 2) / 2 / (1280.0f / 720.0f);
    camera.GetTransform().SetPosition(Vec2(0, ground + kRows * kRowHeight / 2 - 0.5f));
    run.Frames(2 * kFramesPerSecond);

    struct Stamps {
        double drawStart = 0, drawn = 0;
        void BeforeDraw() { drawStart = ThreadMilliseconds(); }
        void AfterDraw() { drawn += ThreadMilliseconds() - drawStart; }
    } stamps;
    Engine::On(Phase::Effects) += {&stamps, &Stamps::BeforeDraw};
    Engine::On(Phase::EndOfFrame) += {&stamps, &Stamps::AfterDraw};
    std::vector<double> frames, drawing;
    for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
        stamps.drawn = 0;
        frames.push_back(DrawnSceneFrame(run));
        drawing.push_back(stamps.drawn);
    }
    Engine::On(Phase::Effects).RemoveOwner(&stamps);
    Engine::On(Phase::EndOfFrame).RemoveOwner(&stamps);
    if (const char* shot = std::getenv("GAMEBENCH_SHOT")) run.playtest->Run(fmt::format("shot {}", shot));
    fmt::print("{:<26} frame median {:.2f} ms, p90 {:.2f} ms; drawing median {:.2f} ms; {} draw calls\n",
               "100 standing, drawn", Percentile(frames, 0.5), Percentile(frames, 0.9), Percentile(drawing, 0.5),
               Graphics::DrawCalls());
}

void BusyFrames() {
    Run run;
    run.Boot();
    const float ground = GroundAt(0);
    SpawnRow(30, kBuddySpacing);
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 50; ++i) {
        SceneObject& crate =
            SpawnItem(Item("SimpleObject/Crate"), {static_cast<float>(i % 10 - 5) * 1.3f, ground + 8 + i / 10 * 1.4f});
        crates.push_back(&crate);
    }
    std::vector<SceneObject*> guns;
    for (int i = 0; i < 10; ++i) {
        guns.push_back(&SpawnItem(Item("LightWeapon/Pistol"), {-30.0f + i * 0.3f, ground + 2 + i * 1.0f}));
    }
    run.Frames(kFramesPerSecond);
    for (SceneObject* crate : crates) Required(crate->GetComponentInChildren<PhysicalBeh>()).Ignite(true);

    std::vector<double> frames;
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
        if (frame % 6 == 0) {
            for (SceneObject* gun : guns) UseItem(*gun);
        }
        frames.push_back(run.TimeFrame());
    }
    const double median = Percentile(frames, 0.5), p99 = Percentile(frames, 0.99);
    fmt::print("{:<28} median {:.2f} ms   p99 {:.2f} ms   ratio {:.2f}   worst {:.2f} ms\n", "30 buddies, fire, guns",
               median, p99, p99 / median, Percentile(frames, 1.0));

    std::vector<double> spawns, withFrames;
    for (int i = 0; i < 10; ++i) {
        const double start = ThreadMilliseconds();
        SpawnItem(Item("Character/Buddy"), {static_cast<float>(i - 5) * 2.0f, ground + 4});
        spawns.push_back(ThreadMilliseconds() - start);
        withFrames.push_back(spawns.back() + run.TimeFrame());
        run.Frames(10);
    }
    fmt::print("{:<28} spawn {:.2f} ms ({:.2f} medians), with its frame {:.2f} ms ({:.2f} medians)\n",
               "spawning a buddy", Percentile(spawns, 0.5), Percentile(spawns, 0.5) / median,
               Percentile(withFrames, 0.5), Percentile(withFrames, 0.5) / median);
}

void DrawCalls() {
    Run run(true);
    run.playtest->Run("boot");
    run.Frames(2);
    fmt::print("{:<28} {} draw calls\n", "first screen after start", Graphics::DrawCalls());
    // A new player starts in the sandbox with its tutorial.
    run.Frames(60);
    fmt::print("{:<28} {} draw calls\n", "sandbox, empty", Graphics::DrawCalls());
    Camera& camera = Required(Camera::Main());
    const Vec2 centre = camera.GetTransform().Position();
    const float ground = GroundAt(0);
    for (int i = 0; i < 100; ++i) {
        SpawnItem(Item("Character/Buddy"), {centre.x + static_cast<float>(i % 20 - 10) * 0.9f,
                                            ground + 1.2f + static_cast<float>(i / 20) * 2.4f});
    }
    camera.orthographicSize = 12;
    camera.GetTransform().SetPosition(Vec2(centre.x, ground + 6));
    run.Frames(3);
    fmt::print("{:<28} {} draw calls\n", "100 buddies in view", Graphics::DrawCalls());
}

struct FrameTimes {
    double perStep = 0, worst = 0;
};

/// The main thread's time, wall clock (its waits included) and its own CPU time: the mean for each physics step and
/// the worst frame, of which most hold one step. On simulated time every frame first waits for the workers; that
/// wait is left out, as the game on real time does not make it.
std::pair<FrameTimes, FrameTimes> TimeFrames(Run& run, int frames) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < frames; ++i) {
        Workers::Drain();
        const auto start = Clock::now();
        const double startCpu = ThreadMilliseconds();
        run.Frames(1);
        cpu.push_back(ThreadMilliseconds() - startCpu);
        wall.push_back(MillisecondsSince(start));
    }
    const double steps = static_cast<double>(frames) * kStepsPerSecond / kFramesPerSecond;
    const auto times = [steps](const std::vector<double>& values) {
        return FrameTimes{std::accumulate(values.begin(), values.end(), 0.0) / steps, Percentile(values, 1.0)};
    };
    return {times(wall), times(cpu)};
}

/// The air-temperature grid with a large number of cells: what a physics step costs the main thread with the grid
/// idle and with it on.
void AirGrid(int cells) {
    Run run;
    run.Boot();
    WorldTemperature& air = Required(WorldTemperature::instance.Get());
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells))));
    for (int i = 0; i < cells; ++i) air.CellAt({i % side - side / 2, i / side + 1});
    // A few hot spots, so that passes also seed.
    for (int i = 0; i < 10; ++i) air.ForceSet(air.CellAt({i * 7 - 35, 5}), 900);
    run.Frames(kFramesPerSecond);

    constexpr int kFrames = 3 * kFramesPerSecond;
    Preferences& preferences = PreferencesManager::Current();
    preferences.ambientTemperatureTransfer = false;
    const auto [idleWall, idleCpu] = TimeFrames(run, kFrames);
    preferences.ambientTemperatureTransfer = true;
    run.Frames(kFramesPerSecond);
    const auto [onWall, onCpu] = TimeFrames(run, kFrames);
    preferences.ambientTemperatureTransfer = false;
    run.Frames(kFramesPerSecond);

    const std::string name = fmt::format("air grid, {} cells", cells);
    const auto print = [&name](std::string_view state, const FrameTimes& wall, const FrameTimes& cpu) {
        fmt::print(
            "{:<28} {:<5} wall {:6.2f} ms/step (worst frame {:6.2f})   cpu {:6.2f} ms/step (worst frame {:6.2f})\n",
            name, state, wall.perStep, wall.worst, cpu.perStep, cpu.worst);
    };
    print("idle", idleWall, idleCpu);
    print("on", onWall, onCpu);
    fmt::print("{:<28} the grid's share of a step: {:.2f} ms wall, {:.2f} ms cpu; {} cells at the end\n", name,
               onWall.perStep - idleWall.perStep, onCpu.perStep - idleCpu.perStep, air.CellCount());
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Leaving without tearing down shows a heap profiler what is still held.
void Memory(int rounds, bool exitHolding = false) {
    Run run;
    run.Boot();
    fmt::print("{:<28} {:.0f} MB resident\n", "booted", ResidentMegabytes());
    SpawnRow(100, kBuddySpacing);
    run.Frames(3 * kFramesPerSecond);
    fmt::print("{:<28} {:.0f} MB resident, peak {:.0f} MB\n", "100 buddies", ResidentMegabytes(), PeakMegabytes());
    Get<LevelService>().ClearLevel();
    run.Frames(10);
    const float ground = GroundAt(0);
    for (int round = 1; round <= rounds; ++round) {
        std::vector<SceneObject*> spawned;
        for (int i = 0; i < 10; ++i) {
            spawned.push_back(&SpawnItem(Item("Character/Buddy"), {static_cast<float>(i) * 1.6f - 8, ground + 1.2f}));
        }
        spawned.push_back(&SpawnItem(Item("SimpleObject/Crate"), {0, ground + 6}));
        spawned.push_back(&SpawnItem(Item("LightWeapon/Pistol"), {4, ground + 6}));
        run.Frames(20);
        for (int i = 0; i < 5; ++i) Destroy(*spawned[i]);
        run.Frames(10);
        Get<LevelService>().ClearLevel();
        run.Frames(10);
        if (round == 1 || round % 10 == 0) {
            fmt::print("{:<28} {:.1f} MB resident, {:.1f} MB allocated, {} objects\n",
                       fmt::format("after round {}", round), ResidentMegabytes(),
                       static_cast<double>(mallinfo2().uordblks) / (1 << 20), Scenes::ObjectCount());
        }
    }
    fmt::print("{:<28} {:.0f} MB\n", "peak", PeakMegabytes());
    if (exitHolding) std::exit(0);
}

void Start() {
    const auto start = Clock::now();
    Run run;
    const double made = MillisecondsSince(start);
    run.playtest->GetGame().Start();
    const double started = MillisecondsSince(start);
    int frames = 0;
    double slowest = 0;
    while (!Get<GameStateManager>().IsPlaying()) {
        slowest = std::max(slowest, run.TimeFrame());
        if (++frames > 60 * kFramesPerSecond) throw std::runtime_error("the sandbox did not load");
    }
    fmt::print(
        "{:<28} {:.0f} ms: the engine {:.0f} ms, Start {:.0f} ms, then {} frames ({:.0f} ms, slowest {:.0f} "
        "ms; {:.1f} s simulated)\n",
        "start to the sandbox", MillisecondsSince(start), made, started - made, frames,
        MillisecondsSince(start) - started, slowest, frames / 60.0);
}

} // namespace
} // namespace yard

int main(int argc, char** argv) try {
    using namespace yard;
    std::vector<std::string> wanted(argv + 1, argv + argc);
    if (wanted.empty()) wanted = {"start", "physics", "frames", "memory"};
    for (const std::string& part : wanted) {
        if (part == "start")
            Start();
        else if (part == "physics")
            PhysicsScenes();
        else if (part == "standing")
            BuddyScene("100 standing", 100, Layout::Row);
        else if (part == "standing400")
            BuddyScene("400 standing, long floor", 400, Layout::Row);
        else if (part == "heap")
            BuddyScene("100 in a heap", 100, Layout::Heap);
        else if (part == "frames")
            BusyFrames();
        else if (part == "drawn")
            DrawnFrames();
        else if (part == "air")
            AirGrid(200'000);
        else if (part == "draw")
            DrawCalls();
        else if (part == "memory")
            Memory(50);
        else if (part == "memory200")
            Memory(200);
        else if (part.starts_with("heldafter")) // for heap profilers: what is held after so many rounds
            Memory(std::stoi(part.substr(9)), true);
        else
            throw std::invalid_argument("no part " + part);
        std::cout.flush();
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "GameBench: " << error.what() << '\n';
    return 1;
}
