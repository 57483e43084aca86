// The whole game on its default map, one thread, simulated time. Each scene's physics is also copied into a bare
// solver world, which steps the same bodies and joints (16/16 iterations, all awake) in the same run; "ratio" is the
// game's time over the bare solver's for the same simulated time.
//
//   GameBench [start|physics|standing|standing400|heap|frames|air|draw|memory|memory200]...   (all but draw when
//   none is named)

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
#include "engine/scene/Scenes.h"
#include "interaction/preferences/PreferencesManager.h"
#include "playtest/GameCommands.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/maps/LevelService.h"
#include "shell/states/GameStateManager.h"
#include "world/environment/WorldTemperature.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBareIterations = 16;
constexpr int kFramesPerSecond = 60;
constexpr int kStepsPerSecond = 50;
constexpr float kBuddySpacing = 1.6f;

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
    explicit BareCopy(b2World& original) {
        _world.SetAllowSleeping(false);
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
            definition.allowSleep = false;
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

/// A static floor of the given width whose top lies at the map's ground, for rows longer than the map.
void LayFloor(float width) {
    SceneObject& floor = SceneObject::Create("BenchFloor");
    floor.GetTransform().SetPosition(Vec2(0, GroundAt(0) - 1));
    floor.AddComponent<BoxCollider>().SetSize({width, 2});
}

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

struct SecondCost {
    double game = 0, bare = 0;
    int bodies = 0, joints = 0;
};

[[gnu::noinline]] void GameSecond(Run& run) {
    run.Frames(kFramesPerSecond);
}

/// Simulated seconds of the game, each followed by the same second of a bare copy taken just before it.
SecondCost MeasureSeconds(Run& run, int seconds) {
    SecondCost cost;
    for (int i = 0; i < seconds; ++i) {
        BareCopy bare(PhysicsWorld::Current().Solver());
        cost.bodies = bare.bodies;
        cost.joints = bare.joints;
        double start = ThreadMilliseconds();
        GameSecond(run);
        cost.game += (ThreadMilliseconds() - start) / seconds;
        start = ThreadMilliseconds();
        bare.StepSecond();
        cost.bare += (ThreadMilliseconds() - start) / seconds;
    }
    return cost;
}

void Print(std::string_view name, const SecondCost& cost) {
    fmt::print("{:<28} game {:8.1f} ms/s   bare {:8.1f} ms/s   ratio {:5.2f}   ({} bodies, {} joints)\n", name,
               cost.game, cost.bare, cost.game / cost.bare, cost.bodies, cost.joints);
}

SecondCost BuddyScene(std::string_view name, int count, bool heap, float floor) {
    Run run;
    // The wound atlas has room for fewer characters than the largest scene holds, and says so once it is full.
    run.playtest->AllowErrors("Texture to small");
    run.Boot();
    if (floor > 0) LayFloor(floor);
    heap ? SpawnHeap(count) : SpawnRow(count, kBuddySpacing);
    run.Frames(heap ? 4 * kFramesPerSecond : kFramesPerSecond);
    const SecondCost cost = MeasureSeconds(run, 3);
    Print(name, cost);
    return cost;
}

constexpr float kLongFloor = 400 * kBuddySpacing + 20;

void PhysicsScenes() {
    BuddyScene("100 standing", 100, false, kLongFloor);
    BuddyScene("100 in a heap", 100, true, 0);
    const SecondCost hundred = BuddyScene("100 standing, long floor", 100, false, kLongFloor);
    const SecondCost four = BuddyScene("400 standing, long floor", 400, false, kLongFloor);
    fmt::print("{:<28} {:.2f} x the 100 (bare solver {:.2f} x)\n", "400 vs 100", four.game / hundred.game,
               four.bare / hundred.bare);
}

double Percentile(std::vector<double> values, double fraction) {
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * values.size()))];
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
            BuddyScene("100 standing", 100, false, kLongFloor);
        else if (part == "standing400")
            BuddyScene("400 standing, long floor", 400, false, kLongFloor);
        else if (part == "heap")
            BuddyScene("100 in a heap", 100, true, 0);
        else if (part == "frames")
            BusyFrames();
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
