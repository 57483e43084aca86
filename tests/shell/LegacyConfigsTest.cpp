/*
 * Covers the config store, the indexed item collections, the controllers that load and unload a
 * state's scene, and the background texture loader. Config tests hand over JSON directly or
 * through record assets, while state tests write scene assets, start a routine and step frames
 * until its callback has run. Registry and storage are reached globally, so the fixture sets both
 * up before a test body begins. Where errors are expected, TakeErrors is matched as a complete
 * list, so one error too many fails as surely as a missing one.
 */
#include <gmock/gmock.h>

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "shell/legacy/ConfigStore.h"
#include "shell/legacy/GameStateControllers.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

// A small item type for the collection test. It maps only Sweetness itself, so the ID key in the
// test's JSON is left to the described base.
struct Fruit : ConfigData {
    int sweetness = 0;
    static void Describe(TypeBuilder<Fruit>& type) {
        type.Base<ConfigData>();
        type.Field("Sweetness", &Fruit::sweetness);
    }
};

class LegacyConfigsTest : public EngineTest {
protected:
    // GoogleTest builds the fixture anew for each test, so no test begins with the storage that
    // the locked-storage test leaves read-only.
    LegacyConfigsTest() {
        TypeRegistry::Global().Add<GameStateConfig, ManagersConfig, PerfmonConfig, Fruit>();
        ConfigStorage::CreateNewStorage();
    }
};

TEST_F(LegacyConfigsTest, ALockedStorageKeepsWhatItHasAndSaysWhy) {
    // One JSON text fills several configs, keyed by type name, and the storage comes back already
    // locked.
    ConfigStorage& storage = ConfigLoader::LoadConfigs(
        R"({"GameStateConfig": {"Settings": {"GameStateRules": [{"State": "Match3", "SceneReference": {"Resource": "Match"}}]}},
            "PerfmonConfig": {"Settings": {"SendPeriodInSeconds": 30}}})");
    EXPECT_TRUE(storage.StorageIsReadOnly());
    const auto states = GameStateConfig::Instance();
    ASSERT_TRUE(states);
    ASSERT_EQ(states->Data().gameStateRules.size(), 1u);
    EXPECT_EQ(states->Data().gameStateRules[0].state, GameStateId::Match3);
    EXPECT_FLOAT_EQ(PerfmonConfig::Instance()->Data().sendPeriodInSeconds, 30);

    // The record on disk has no rules, unlike the loaded config with its one rule, so the two
    // cannot be confused. Even with true as the second argument, Load returns the instance already
    // held and logs an error.
    WriteAsset("Configs/Records/GameStateConfig.json", R"({"Settings": {"GameStateRules": []}})");
    EXPECT_EQ(ConfigRecord::Load<GameStateConfig>("GameStateConfig", true), states);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("config storage is locked")));
}

TEST_F(LegacyConfigsTest, AnOpenStorageLoadsRecordsOnceUnlessForced) {
    WriteAsset("Configs/Records/PerfmonConfig.json", R"({"Settings": {"SendPeriodInSeconds": 5}})");
    const auto first = ConfigRecord::Load<PerfmonConfig>("PerfmonConfig");
    ASSERT_TRUE(first);
    // Pointer equality shows that the second call reuses the first object; equal contents would
    // not prove that.
    EXPECT_EQ(ConfigRecord::Load<PerfmonConfig>("PerfmonConfig"), first);
    EXPECT_EQ(ConfigRecord::Load<ManagersConfig>("Missing"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failed to load record")));
}

TEST_F(LegacyConfigsTest, ACollectionIndexesItsItemsOnFirstUseAndALaterIdWins) {
    ConfigCollection<Fruit> fruits;
    fruits.Load(Json::parse(R"({"items": [{"ID": "apple", "Sweetness": 1}, {"ID": "pear", "Sweetness": 2},
        {"ID": "apple", "Sweetness": 3}]})"));
    // Load only takes in the items. The first GetItem builds the index.
    EXPECT_FALSE(fruits.IsIndexed());
    ASSERT_TRUE(fruits.GetItem("apple"));
    // Both apples stay in Items, which is why it holds 3, but the index keeps the later one:
    // sweetness 3, not 1.
    EXPECT_EQ(fruits.GetItem("apple")->sweetness, 3);
    EXPECT_EQ(fruits.GetItem("plum"), nullptr);
    EXPECT_EQ(fruits.Items().size(), 3u);

    fruits.Load(Json::parse(R"({"items": [{"ID": "plum"}]})"));
    EXPECT_EQ(fruits.GetItem("apple"), nullptr) << "loading replaces the items and their index";
    EXPECT_TRUE(fruits.GetItem("plum"));
}

TEST_F(LegacyConfigsTest, AStateNoticesItsOwnSceneGoingByOtherMeans) {
    // Scene assets name their components by type, so the types must be registered before the scene
    // is loaded.
    TypeRegistry::Global().Add<GameStateController, GameStateLoaderController>();
    WriteAsset("Scenes/Match.json",
               R"({"children": [{"name": "MatchState", "components": {"GameStateController": {"state": "Match3"}}}]})");
    WriteAsset("Scenes/Other.json", R"({"children": []})");
    auto& loader = Spawn("{}").AddComponent<GameStateLoaderController>();
    bool loaded = false;
    loader.StartRoutine(loader.LoadNew({GameStateId::Match3, {"Match"}}, Action([&] { loaded = true; })));
    RunFrames(3);
    ASSERT_TRUE(loaded);
    SceneObject* stateObject = Scenes::FindObject("MatchState");
    ASSERT_TRUE(stateObject);
    // Held as a Ref because the test later asks whether the controller outlived the unloading of
    // its scene, which a plain reference could not tell.
    const Ref<GameStateController> state = stateObject->GetComponent<GameStateController>();
    EXPECT_EQ(state->Status(), GameStateStatus::Loaded);

    // Another scene that comes and goes is none of its business.
    Scenes::Load("Other", SceneLoadMode::Additive);
    (void)Scenes::Unload("Other");
    RunFrames(2);
    EXPECT_EQ(state->Status(), GameStateStatus::Loaded);

    (void)Scenes::Unload("Match");
    // The scene is unloaded without going through the controller, which needs frames to run before
    // its status follows.
    RunFrames(2);
    ASSERT_TRUE(state) << "the state's object is kept across loads";
    EXPECT_EQ(state->Status(), GameStateStatus::UnLoaded);
    EXPECT_TRUE(Logged("State 'Match3': Scene unload detected, state status was Loaded"));
}

TEST_F(LegacyConfigsTest, AStateLoadsItsSceneHandsOverToTheControllerThereAndUnloadsIt) {
    TypeRegistry::Global().Add<GameStateController, GameStateLoaderController>();
    WriteAsset("Scenes/Puzzle.json", R"({"children": [{"name": "PuzzleState",
        "components": {"GameStateController": {"state": "Match3"}}}]})");
    SceneObject& host = SceneObject::Create("loader");
    auto& loader = host.AddComponent<GameStateLoaderController>();
    int loaded = 0;
    // The callback counts rather than sets a flag, so a second call would show up below.
    loader.StartRoutine(loader.LoadNew({GameStateId::Match3, {"Puzzle"}}, [&] { ++loaded; }));
    // No frame has run yet: starting the routine is enough to change the status.
    EXPECT_EQ(loader.Status(), GameStateStatus::Loading);
    ASSERT_TRUE(RunUntil([&] { return loaded > 0; }, 2));
    EXPECT_EQ(loaded, 1);
    ASSERT_NE(Scenes::Find("Puzzle"), nullptr);
    EXPECT_EQ(&Scenes::Active(), Scenes::Find("Puzzle"));
    // The callback comes before the loader is gone; one more step lets it disappear.
    RunFrames();
    EXPECT_EQ(Scenes::FindComponents<GameStateLoaderController>(true).size(), 0u) << "the loader has done its part";

    GameStateController& state = Required(Scenes::FindComponent<GameStateController>(true));
    EXPECT_EQ(state.Status(), GameStateStatus::Loaded);
    ASSERT_TRUE(state.StateData());
    // The scene asset gives its controller only the state name, so this reference can only have
    // come from the data handed to the loader.
    EXPECT_EQ(state.StateData()->sceneReference.resource, "Puzzle");

    int unloaded = 0;
    state.StartRoutine(state.UnLoad([&] { ++unloaded; }));
    ASSERT_TRUE(RunUntil([&] { return unloaded > 0; }, 2));
    EXPECT_EQ(state.Status(), GameStateStatus::UnLoaded);
    EXPECT_EQ(Scenes::Find("Puzzle"), nullptr);
    // No frames are run after this call. The count goes from 1 to 2 while the routine is being
    // started.
    state.StartRoutine(state.UnLoad([&] { ++unloaded; }));
    EXPECT_EQ(unloaded, 2) << "an unloaded state just answers";

    // This controller was given neither a state nor data, so the error names Launch, the state it
    // has by default.
    auto& idle = SceneObject::Create("idle").AddComponent<GameStateController>();
    idle.StartRoutine(idle.Load());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Load() called for state Launch but no stateData set!"));
}

TEST_F(LegacyConfigsTest, AnAssetLoadedInTheBackgroundIsReleasedOnceItArrives) {
    Texture2DLoader early("Sprites/Items/Crate");
    // Two loaders share one path, so that releasing the first can be seen to leave the second its
    // texture.
    Texture2DLoader late("Sprites/Items/Crate");
    EXPECT_FALSE(early.IsReady());
    EXPECT_EQ(early.Resource(), nullptr);
    // A release asked for too early is remembered: it takes effect on arrival, without a second
    // call.
    early.Release();
    EXPECT_FALSE(early.IsReleased()) << "not before it has arrived";
    ASSERT_TRUE(RunUntil([&] { return early.IsReady() && late.IsReady(); }, 2));
    EXPECT_TRUE(early.IsReleased());
    ASSERT_NE(late.Resource(), nullptr);
    late.Release();
    // Releasing twice is allowed and changes nothing.
    late.Release();
    EXPECT_TRUE(late.IsReleased());

    // A missing asset still becomes ready, with a null resource, so waiting on IsReady ends and
    // callers must check the pointer.
    Texture2DLoader missing("Sprites/NoSuchThing");
    ASSERT_TRUE(RunUntil([&] { return missing.IsReady(); }, 2));
    EXPECT_EQ(missing.Resource(), nullptr);
    missing.Release();
    EXPECT_TRUE(missing.IsReleased());
}

} // namespace

} // namespace yard
