/*
 * Loads preferences from the JSON resource and from the older key-value store, and reads and
 * writes single fields by name. Initializing a manager fills the static current record, which the
 * tests then compare with a default-constructed one. The resource is tried first; if it cannot be
 * read, an error is logged and the store supplies the values instead. The by-name helpers work on
 * whatever record they are given, so their test needs no loading at all.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/io/KeyValueStore.h"
#include "framework/helpers/Errors.h"
#include "interaction/preferences/PreferencesManager.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

class GamePreferences : public EngineTest {
protected:
    // The asset has to be written before the manager initializes. The manager itself is a
    // temporary, since the result lives in static state, and returning a copy keeps it apart from
    // later loads.
    Preferences LoadFrom(std::string_view text) {
        WriteAsset("VYR/GamePreferences.json", text);
        PreferencesManager().Initialize();
        return PreferencesManager::Current();
    }
};

TEST_F(GamePreferences, TheResourceOverridesOnlyTheFieldsItNames) {
    // The unknown name is skipped without an error, and the number 1 becomes the matching
    // enumerator.
    const Preferences loaded = LoadFrom(R"({"SlowMotionSpeed": 50, "NoSuchField": true, "CollisionType": 1})");
    EXPECT_EQ(loaded.slowMotionSpeed, 50);
    EXPECT_EQ(loaded.collisionType, CollisionType::Continuous);
    EXPECT_EQ(loaded.crushForceMultiplier, 0.5f);
    EXPECT_TRUE(loaded.tracerBullets);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(GamePreferences, TheShippedResourceGivesTheDefaults) {
    PreferencesManager().Initialize();
    EXPECT_EQ(PreferencesManager::Current(), Preferences());
}

TEST_F(GamePreferences, AnUnreadableResourceFallsBackOnTheLegacyStore) {
    // The first text is not JSON at all; the second parses but holds a string where a number
    // belongs. Either one makes the whole resource count as unreadable.
    for (const std::string_view text : {"{not json", R"({"SlowMotionSpeed": "fast"})"}) {
        Restart(); // resources are read once per run
        const Preferences loaded = LoadFrom(text);
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_TRUE(errors[0].starts_with("Failed to load preferences file: ")) << errors[0];
        // An empty store differs from the defaults in exactly these.
        Preferences expected;
        expected.tracerBullets = false;
        expected.crushForceMultiplier = 1;
        expected.collisionType = CollisionType::Discrete;
        EXPECT_EQ(loaded, expected) << text;
    }
}

TEST_F(GamePreferences, TheLegacyStoreIsReadByItsOwnKeys) {
    struct Case {
        float iterations;
        int expected;
    };
    KeyValueStore& store = KeyValueStore::Main();
    store.SetString("tracers", "on");
    store.SetString("showFramerate", "enabled");
    store.SetString("collision", "continuous");
    store.SetString("resolution", "1920x1080");
    store.SetFloat("slowMoSpeed", 35);
    // Counts that the slider cannot give are held to its range.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Halves round to the even neighbour (16.5 gives 16, 17.5 gives 18) and results are held
    // between 1 and 128. Limiting has to come before the conversion, because casting 1e30 or NaN
    // to int is undefined. NaN fails ordinary range comparisons, so it needs its own answer, 16.
    for (const Case& each :
         {Case{16.5f, 16}, Case{17.5f, 18}, Case{3.4f, 3}, Case{1e30f, 128}, Case{-3, 1}, Case{nan, 16}}) {
        // Only this key changes from round to round; the values stored above stay in place and are
        // checked again each time.
        store.SetFloat("physicsIterations", each.iterations);
        const Preferences legacy = PreferencesManager::ReadLegacyStore();
        EXPECT_EQ(legacy.physicsIterations, each.expected) << each.iterations;
        EXPECT_TRUE(legacy.tracerBullets && legacy.showFramerate);
        EXPECT_EQ(legacy.collisionType, CollisionType::Continuous);
        EXPECT_EQ(legacy.resolution, (Preferences::ScreenSize{1920, 1080}));
        EXPECT_EQ(legacy.slowMotionSpeed, 35);
    }
    // Text that is not a width and a height leaves the optional resolution empty.
    store.SetString("resolution", "automatic");
    EXPECT_FALSE(PreferencesManager::ReadLegacyStore().resolution);
}

TEST_F(GamePreferences, FieldsAreReachedByNameAndType) {
    Preferences record;
    PreferenceExtensions::SetByName(record, "Decals", false);
    EXPECT_FALSE(record.decals);
    EXPECT_EQ(PreferenceExtensions::GetFloat(record, "ZoomSensitivity"), 1);
    // The plain number is converted to the field's enum type.
    PreferenceExtensions::SetNumberByName(record, "TemperatureUnit", 2);
    EXPECT_EQ(record.temperatureUnit, TemperatureUnit::Kelvin);

    // The exception is caught by hand because its message is checked as well as its type. If
    // nothing is thrown, the failure line ends the test.
    try {
        PreferenceExtensions::GetByName<int>(record, "ZoomSensitivity");
        FAIL() << "a mismatched type was accepted";
    } catch (const InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "Attempt to get preference field with a type mismatch. Got int, expected float");
    }
    // Asking for an unknown name throws, whereas the same name inside a resource is ignored.
    EXPECT_THROW(PreferenceExtensions::GetByName<bool>(record, "NoSuchField"), KeyNotFoundError);
}

} // namespace

} // namespace yard
