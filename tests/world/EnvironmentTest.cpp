/*
 * Covers the surroundings of a map: gravity, air temperature, weather, floodlights, lightning and
 * the grid of air cells that carries heat. The heat tests depend on a strict order. A step queues
 * a diffusion pass on a worker, Workers::Drain waits for it, and a later step takes the result
 * over. Objects may change cells in between, so the tests check both the averaged values and what
 * was added meanwhile. Cells come into being on demand, and an absent one reads as the ambient
 * temperature.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/async/Workers.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/preferences/PreferencesManager.h"
#include "support/sandbox/SandboxTest.h"
#include "world/environment/LevelSettings.h"
#include "world/environment/MapLightBehaviour.h"
#include "world/environment/WeatherLightningBehaviour.h"
#include "world/environment/WorldTemperature.h"

namespace yard {
namespace {

using EnvironmentTest = SandboxTest;

int CountNamed(const Transform& parent, std::string_view name) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), [&](const Transform* child) {
        // Objects waiting to be destroyed remain in the child list for a while and must not count
        // as duplicates.
        return child->Owner().Name() == name && !child->Owner().IsPendingDestroy();
    }));
}

TEST_F(EnvironmentTest, TheDefaultMapSetsGravityAndAirAndWeatherFadesIn) {
    LevelSettings& level = Required(LevelSettings::instance.Get());
    EXPECT_EQ(Physics::Gravity(), Vec2(0, -9.81f));
    EXPECT_EQ(PhysicalBeh::AmbientTemperature(), 18);
    ASSERT_TRUE(level.rainInstance);
    EXPECT_FALSE(level.rainInstance->ActiveSelf());

    WorldSettings rainy = level.settings;
    rainy.rain = true;
    level.ApplySettings(rainy);
    RunSeconds(1);
    const Material& rain = Required(level.rainInstance->RequireComponent<SpriteRenderer>().material);
    // The gap to full density shrinks to 0.3 of itself each second: 1 - 0.3 = 0.7 after one
    // second, and 1 - 0.09 = 0.91 after two.
    EXPECT_NEAR(rain.GetFloat("_Density"), 0.7f, 0.02f);
    RunSeconds(1);
    EXPECT_NEAR(rain.GetFloat("_Density"), 0.91f, 0.02f);
    EXPECT_TRUE(level.rainInstance->ActiveSelf());

    // The shell initialises the map again when the scene starts; nothing may double.
    level.Reinitialise();
    level.Reinitialise();
    RunFrames();
    EXPECT_EQ(CountNamed(level.GetTransform(), level.rainInstance->Name()), 1);
}

TEST_F(EnvironmentTest, EveryMapSetsItsAirAndWeather) {
    const struct {
        std::string_view map;
        float ambient;
        bool rain, snow;
    } maps[] = {{"Yard", 18, false, false},
                {"Pool", 26, false, false},
                {"LavaPit", 38, false, false},
                {"FrozenLake", -8, false, true},
                {"StormyNight", 11, true, false}};
    for (const auto& expected : maps) {
        LoadMap(expected.map);
        RunSeconds(2);
        // Looked up anew on each round, because loading a map brings its own settings object. The
        // short run before it gives the weather time to switch on or off.
        const LevelSettings& level = Required(LevelSettings::instance.Get());
        EXPECT_EQ(PhysicalBeh::AmbientTemperature(), expected.ambient) << expected.map;
        EXPECT_EQ(level.rainInstance && level.rainInstance->ActiveSelf(), expected.rain) << expected.map;
        EXPECT_EQ(level.snowInstance && level.snowInstance->ActiveSelf(), expected.snow) << expected.map;
    }
}

TEST_F(EnvironmentTest, FloodlightsComeOnInTheirTurn) {
    SceneObject& light = Place("Prefabs/Maps/Floodlight", {0, 0});
    // Set before the first frame runs, so that the light starts its wait with this place in the
    // order. In third place it is still dark after about 4.15 seconds and lit half a second later.
    light.RequireComponent<MapLightBehaviour>().order = 2;
    SceneObject& lit = *light.RequireComponent<MapLightBehaviour>().onGroup;
    RunFrames();
    EXPECT_FALSE(lit.ActiveSelf());
    RunSeconds(4.15f);
    EXPECT_FALSE(lit.ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_TRUE(lit.ActiveSelf());
}

TEST_F(EnvironmentTest, EachBoltFlashesTwiceOrThriceAndComesForwardAsItFalls) {
    SceneObject& creator = Place("Prefabs/Weather/Lightning", {0, 20});
    // The depth of 5 is what the vertices are checked against at the end, where it fades out along
    // the bolt.
    creator.GetTransform().SetPosition(Vec3(0, 20, 5));
    auto& lightning = creator.RequireComponent<WeatherLightningBehaviour>();
    lightning.width = 1;
    lightning.chance = 100;
    // One strike every two seconds, and a bolt is over within one.
    lightning.interval = 2;
    const LineRenderer& bolt = Required(lightning.lineRenderer.Get());

    std::map<int, int> strikesByFlashes;
    int flashes = 0;
    bool shown = false;
    float dark = 0;
    // At sixty frames a second this is 41 seconds, enough for about twenty strikes at one every
    // two seconds. The later bound of 15 leaves some slack.
    for (int frame = 0; frame < 60 * 41; ++frame) {
        RunFrames();
        // Only the change from hidden to shown counts, so a flash that lasts several frames is
        // counted once.
        if (bolt.Enabled() && !shown) ++flashes;
        shown = bolt.Enabled();
        dark = shown ? 0 : dark + kFrameSeconds;
        // Half a second of darkness closes a strike. The pauses between flashes of one bolt are
        // shorter, and the wait for the next strike is longer. Without the test for flashes, idle
        // frames would record strikes of none.
        if (flashes > 0 && dark > 0.5f) {
            ++strikesByFlashes[flashes];
            flashes = 0;
        }
    }
    // The map is sorted by key, so this demands that strikes of two and of three flashes both
    // occurred and no others did. It has to come before the sum below, because operator[] would
    // insert a missing key.
    EXPECT_THAT(strikesByFlashes, ::testing::ElementsAre(::testing::Key(2), ::testing::Key(3)));
    EXPECT_GT(strikesByFlashes[2] + strikesByFlashes[3], 15);

    ASSERT_EQ(lightning.vertices.size(), bolt.positions.size());
    const std::size_t count = bolt.positions.size();
    for (std::size_t j : {std::size_t{0}, count / 2, count - 1}) {
        // Depth falls from 5 at the first vertex towards 0 but never reaches it: with ten vertices
        // the last would lie at 0.5.
        EXPECT_FLOAT_EQ(lightning.vertices[j].z, 5 * (1 - static_cast<float>(j) / static_cast<float>(count))) << j;
        EXPECT_EQ(Vec2(lightning.vertices[j]), bolt.positions[j]) << j;
    }
}

TEST_F(EnvironmentTest, AFloodlightSwitchedAtOnceForgetsItsTurn) {
    SceneObject& light = Place("Prefabs/Maps/Floodlight", {0, 0});
    RunFrames();
    auto& floodlight = light.RequireComponent<MapLightBehaviour>();
    SceneObject& lit = *floodlight.onGroup;
    floodlight.ActivateInstantly();
    EXPECT_TRUE(floodlight.activated);
    EXPECT_TRUE(lit.ActiveSelf());

    floodlight.Activate(0);
    // This must also cancel the turn that Activate has just begun. Five seconds leave time for a
    // forgotten one to switch the light back on.
    floodlight.DeactivateInstantly();
    RunSeconds(5);
    EXPECT_FALSE(floodlight.activated);
    EXPECT_FALSE(lit.ActiveSelf());
}

TEST_F(EnvironmentTest, AHotCellSeedsItsNeighboursOnceAndSpreads) {
    WorldTemperature& air = Required(WorldTemperature::instance.Get());
    const Vec2i key{0, 20};
    air.ForceSet(air.CellAt(key), 1000);
    RunSteps(3);
    Workers::Drain();
    EXPECT_EQ(air.GetTemperatureAt(key.x, key.y), 1000);
    EXPECT_FALSE(air.IsDiffusing()) << "no pass while the preference is off";

    // A pass queued at one step is taken over at the first step after it has ended, never sooner.
    PreferencesManager::Current().ambientTemperatureTransfer = true;
    // This step only queues the pass. Draining makes the worker finish, yet the cell must keep its
    // 1000 until the next step collects the result.
    RunSteps(1);
    Workers::Drain();
    EXPECT_EQ(air.GetTemperatureAt(key.x, key.y), 1000) << "however soon the worker is done";
    EXPECT_EQ(air.CellCount(), 1);
    RunSteps(1);
    // A cell becomes the mean of itself and its four neighbours, with absent ones read as 18: 1072
    // / 5 = 214.4. Taking this over also seeds the four neighbours, which makes five cells.
    EXPECT_NEAR(air.GetTemperatureAt(key.x, key.y), (4 * 18 + 1000) / 5.0f, 1e-3f);
    EXPECT_FALSE(air.CellAt(key).canCreateNeighbours);
    EXPECT_EQ(air.CellCount(), 5);

    // The seeded neighbours now take their share of the heat; absent ones would read as the air.
    Workers::Drain();
    RunSteps(1);
    Workers::Drain();
    PreferencesManager::Current().ambientTemperatureTransfer = false;
    // The centre averages 214.4 with four cells at 18, which gives 57.28. Each side cell averages
    // its own 18, the centre's 214.4 and three absent cells at 18, and so reaches the same value.
    EXPECT_NEAR(air.GetTemperatureAt(key.x, key.y), (214.4f + 4 * 18) / 5, 1e-2f);
    for (const Vec2i& side : {Vec2i(-1, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
        EXPECT_NEAR(air.GetTemperatureAt(key.x + side.x, key.y + side.y), (214.4f + 4 * 18) / 5, 1e-2f);
    }
    EXPECT_EQ(air.CellCount(), 5) << "it seeds once in its life";
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(air.WorldToGridPoint(2.5f, 3.5f), Vec2i(2, 4));
}

TEST_F(EnvironmentTest, WhatObjectsGiveTheAirDuringAPassIsKeptOnTopOfIt) {
    WorldTemperature& air = Required(WorldTemperature::instance.Get());
    // Far outside the map, so that nothing seeds.
    const Vec2i lone{5000, 5000}, pair{5100, 5000};
    air.ForceSet(air.CellAt(lone), 1000);
    PreferencesManager::Current().ambientTemperatureTransfer = true;
    RunSteps(1);
    ASSERT_TRUE(air.IsDiffusing());

    // Changed while the pass may be running or done: it still works from the 1000 it was queued with.
    air.ForceSet(air.CellAt(lone), 1010);
    // A cell made under the pass is not in it and keeps its own temperature; its neighbour, made at the same time,
    // does not see it until the next pass.
    air.ForceSet(air.CellAt(pair), 518);
    // The result is not needed: asking for a cell is what creates it, at the ambient temperature.
    air.CellAt(pair + Vec2i(1, 0));
    Workers::Drain();
    RunSteps(1);
    // The pass gives 214.4 from the 1000 it was queued with, and the 10 gained meanwhile is added
    // on top, for 224.4. Storing the plain result would lose those 10.
    EXPECT_NEAR(air.GetTemperatureAt(lone.x, lone.y), (4 * 18 + 1000) / 5.0f + 10, 1e-3f);
    EXPECT_EQ(air.GetTemperatureAt(pair.x, pair.y), 518);
    EXPECT_EQ(air.GetTemperatureAt(pair.x + 1, pair.y), 18);

    Workers::Drain();
    RunSteps(1);
    // Now both cells are in the pass: each averages 518 with four values of 18 and lands on 118.
    EXPECT_NEAR(air.GetTemperatureAt(pair.x, pair.y), (518 + 4 * 18) / 5.0f, 1e-3f);
    EXPECT_NEAR(air.GetTemperatureAt(pair.x + 1, pair.y), (518 + 4 * 18) / 5.0f, 1e-3f);
    EXPECT_EQ(air.CellCount(), 3);
}

TEST_F(EnvironmentTest, AnObjectTradesHeatWithTheAirWhileAPassRunsOverIt) {
    WorldTemperature& air = Required(WorldTemperature::instance.Get());
    constexpr int kHalfWidth = 100, kHeight = 100;
    for (int x = -kHalfWidth; x < kHalfWidth; ++x) {
        // Fills a block of 200 by 100 cells, so that a pass has 20,000 of them to work through
        // while the crate writes to some.
        for (int y = 1; y <= kHeight; ++y) air.CellAt({x, y});
    }
    PhysicalBeh& crate = PlaceItem("Crate", {0.2f, 3});
    RunFrames();
    // Each step queues a pass and then the crate, later in the same step, changes the cells under it meanwhile.
    PreferencesManager::Current().ambientTemperatureTransfer = true;
    for (int step = 0; step < 100; ++step) {
        // Heated again each step, since the crate gives off heat and would otherwise cool.
        crate.temperature = 1000;
        RunSteps(1);
    }
    Workers::Drain();
    PreferencesManager::Current().ambientTemperatureTransfer = false;
    RunSteps(1);

    // The crate rests on the floor, below the block.
    const Vec2i under = air.WorldToGridPoint(crate.GetTransform().Position().x, crate.GetTransform().Position().y);
    EXPECT_GT(air.GetTemperatureAt(under.x, 1), 18.05f);
    EXPECT_GT(air.GetTemperatureAt(under.x + 3, 1), 18.005f) << "spread beyond the crate";
    for (int x = -kHalfWidth; x < kHalfWidth; ++x) {
        for (int y = 1; y <= kHeight; ++y) {
            const float temperature = air.GetTemperatureAt(x, y);
            // Averaging and exchange both stay between the air's 18 and the crate's 1000, so a
            // value outside that range would mean a damaged cell.
            ASSERT_TRUE(temperature >= 18 && temperature <= 1000) << x << "," << y << ": " << temperature;
        }
    }
}

TEST_F(EnvironmentTest, TheAirKnowsWhichOfItsPointsLieInsideAWall) {
    Spawn(R"({"layer": "Walls", "components": {"BoxCollider": {"size": [2, 1]}}})", {.position = Vec3(10, 5, 0)});
    WorldTemperature& air = Required(WorldTemperature::instance.Get());
    // The blocked positions are worked out on request, so the wall has to be spawned first. It
    // spans x from 9 to 11, and points right on its edge count as inside.
    air.ComputeBlockedCellPositions();
    EXPECT_TRUE(air.IsInsideWorldWall({9, 5}));
    EXPECT_TRUE(air.IsInsideWorldWall({11, 5}));
    EXPECT_FALSE(air.IsInsideWorldWall({12, 5}));
    EXPECT_FALSE(air.IsInsideWorldWall({10, 7}));
}

TEST_F(EnvironmentTest, AnObjectTradesHeatWithTheCellsUnderItsSprite) {
    WorldTemperature& air = Required(WorldTemperature::instance.Get());
    PhysicalBeh& crate = PlaceItem("Crate", {0.2f, 5.2f});
    RunFrames();
    crate.temperature = 1000;
    const float capacity = crate.GetHeatCapacity();
    air.TransferHeat(crate);
    // Each side moves by its own clamped share of the difference, 1000 - 18 = 982. The two shares
    // are separate, and the clamp to 1 keeps either side from passing the other's starting
    // temperature.
    const float toAir = std::clamp(capacity * air.objectToAirTransferRate, 0.0f, 1.0f);
    const float toObject = std::clamp(air.airToObjectTransferRate / capacity, 0.0f, 1.0f);
    EXPECT_NEAR(air.GetTemperatureAtPoint({0.2f, 5.2f}), 18 + 982 * toAir, 1e-3f);
    EXPECT_NEAR(crate.temperature, 1000 - 982 * toObject, 1e-3f);
    // The crate's sprite covers a single cell at this spot, so only that one is created.
    EXPECT_EQ(air.CellCount(), 1);
}

} // namespace
} // namespace yard
