#include <gmock/gmock.h>

#include "engine/reflect/TypeRegistry.h"
#include "shell/legacy/ConfigStore.h"
#include "shell/legacy/GameStateControllers.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

class LegacyConfigsTest : public EngineTest {
protected:
    LegacyConfigsTest() {
        TypeRegistry::Global().Add<GameStateConfig, ManagersConfig, PerfmonConfig>();
        ConfigStorage::CreateNewStorage();
    }
};

TEST_F(LegacyConfigsTest, ALockedStorageKeepsWhatItHasAndSaysWhy) {
    ConfigStorage& storage = ConfigLoader::LoadConfigs(
        R"({"GameStateConfig": {"Settings": {"GameStateRules": [{"State": "Match3", "SceneReference": {"Resource": "Match"}}]}},
            "PerfmonConfig": {"Settings": {"SendPeriodInSeconds": 30}}})");
    EXPECT_TRUE(storage.StorageIsReadOnly());
    const auto states = GameStateConfig::Instance();
    ASSERT_TRUE(states);
    ASSERT_EQ(states->Data().gameStateRules.size(), 1u);
    EXPECT_EQ(states->Data().gameStateRules[0].state, GameStateId::Match3);
    EXPECT_FLOAT_EQ(PerfmonConfig::Instance()->Data().sendPeriodInSeconds, 30);

    WriteAsset("Configs/Records/GameStateConfig.json", R"({"Settings": {"GameStateRules": []}})");
    EXPECT_EQ(ConfigRecord::Load<GameStateConfig>("GameStateConfig", true), states);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("config storage is locked")));
}

TEST_F(LegacyConfigsTest, AnOpenStorageLoadsRecordsOnceUnlessForced) {
    WriteAsset("Configs/Records/PerfmonConfig.json", R"({"Settings": {"SendPeriodInSeconds": 5}})");
    const auto first = ConfigRecord::Load<PerfmonConfig>("PerfmonConfig");
    ASSERT_TRUE(first);
    EXPECT_EQ(ConfigRecord::Load<PerfmonConfig>("PerfmonConfig"), first);
    EXPECT_EQ(ConfigRecord::Load<ManagersConfig>("Missing"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Failed to load record")));
}

} // namespace

} // namespace yard
