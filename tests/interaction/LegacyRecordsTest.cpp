/*
 * Covers the older record keeping and the small components beside it: version comparison,
 * statistics, the item record, companions destroyed with an object, image fitting, identities,
 * click sounds and impact actions. The record tests go through real files in DataFolder(), and
 * what has been added or changed is confirmed by reading it back. The component tests spawn
 * objects from JSON, set fields in the AddComponent callback and run frames before checking.
 * LocalStatManager and ItemPersistence are used through static calls, so within a test each step
 * builds on the state left by the one before.
 */
#include <climits>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/legacy_ui/EditingTypes.h"
#include "interaction/legacy_ui/EventComponents.h"
#include "interaction/legacy_ui/GameVersion.h"
#include "interaction/legacy_ui/ItemPersistence.h"
#include "interaction/legacy_ui/LocalStatManager.h"
#include "interaction/legacy_ui/Serialisation.h"
#include "interaction/legacy_ui/UISoundBehaviour.h"
#include "support/EngineTest.h"
#include "world/utils/UtilsData.h"

namespace yard {

namespace {

using LegacyRecords = EngineTest;

TEST_F(LegacyRecords, VersionsCountUpWithPreReleasesBeforeTheirRelease) {
    struct Case {
        const char* text;
        int index;
    };
    // The results fit major * 10000 + minor * 1000 + patch * 100, plus 99 for a release, the
    // number for a beta, or 1 for a bare preview. So 1.24.6 gives 10000 + 24000 + 600 + 99 = 34699
    // and its beta 3 gives 34603. A missing patch counts as 0, a fourth part is ignored, and a
    // beta number of 0 or with a letter after it gives INT_MAX.
    for (const Case& each : {Case{"1.24.6", 34699}, Case{" 1.24.6 Beta 3", 34603}, Case{"1.24.6 preview", 34601},
                             Case{"1.24.6 beta 0", INT_MAX}, Case{"1.24.6 beta 3b", INT_MAX}, Case{"1.24", 34099},
                             Case{"2.0.1.7", 20199}}) {
        EXPECT_EQ(GameVersion::ParseBuildIndex(each.text), each.index) << each.text;
    }
    EXPECT_TRUE(GameVersion::IsOlderThan("1.24.6 beta 3", "1.24.6"));
    // 1.25 gives 35099 against 34699 for 1.24.6.
    EXPECT_TRUE(GameVersion::IsNewerThan("1.25", "1.24.6"));
    EXPECT_TRUE(GameVersion::IsAtLeast("1.24.6", "1.24.6"));
    // Numbers that cannot be read at all throw, unlike a bad beta number, which gives INT_MAX.
    EXPECT_ANY_THROW(GameVersion::ParseBuildIndex("one.two"));
    // Only the condition is set, with no version to compare against, and such an event does not
    // apply.
    EXPECT_FALSE(MigrationEvent{.versionCondition = MigrationEvent::Condition::NewerThanOrEqualTo}.IsApplicable("9.9"));
}

TEST_F(LegacyRecords, ACounterNeverStoredIsAddedAtItsFallback) {
    LocalStatManager::StatCollection stats;
    // GetStat is not a plain read: it stores the fallback for a missing counter. That is why the
    // later call with 9 still gives 5.
    EXPECT_EQ(stats.GetStat("MISSING", 5), 5);
    EXPECT_TRUE(stats.HasStat("MISSING"));
    EXPECT_EQ(stats.GetStat("MISSING", 9), 5);
    // A counter that does not exist yet is counted from 0, so two steps of 1 give 2.
    stats.Increment(LocalStatManager::kWiresLaid, 1);
    stats.Increment(LocalStatManager::kWiresLaid, 1);
    EXPECT_EQ(stats.GetStat(LocalStatManager::kWiresLaid), 2);
}

TEST_F(LegacyRecords, AStatisticsFileFromElsewhereOrDamagedIsDeleted) {
    const auto file = DataFolder() / "stats";
    LocalStatManager::Stats().SetStat("BODY_COUNT", 3);
    // The record comes back as text. It is kept because it carries this machine's identifier,
    // which the reload at the end needs.
    const std::string mine = LocalStatManager::SaveToFile("stats");
    EXPECT_FALSE(std::filesystem::exists(file)); // saving writes nothing

    struct Case {
        std::string text;
        const char* warning;
    };
    for (const Case& each : {Case{R"({"Identifier": "another machine", "Stats": {"BODY_COUNT": 7}})",
                                  "Attempted to load stats file from a different machine. File will be deleted."},
                             Case{"\x01\x02 not a record", "Corrupt stats file. File will be deleted."}}) {
        files::Write(file, each.text);
        LocalStatManager::LoadFromFile("stats");
        EXPECT_TRUE(Logged(each.warning)) << each.warning;
        EXPECT_FALSE(std::filesystem::exists(file)) << each.warning;
        // Neither file changes the counters: the 7 in the foreign record is not taken over, and
        // the 3 set above remains.
        EXPECT_EQ(LocalStatManager::Stats().GetStat("BODY_COUNT"), 3);
    }

    // Set to 0 first, so that a 3 afterwards can only have come from the file.
    LocalStatManager::Stats().SetStat("BODY_COUNT", 0);
    files::Write(file, mine);
    LocalStatManager::LoadFromFile("stats");
    EXPECT_EQ(LocalStatManager::Stats().GetStat("BODY_COUNT"), 3);
}

TEST_F(LegacyRecords, TheItemRecordHoldsSaltedDigestsInTheDataFolder) {
    ItemPersistence::Deserialise();
    const auto file = ItemPersistence::FilePath();
    EXPECT_TRUE(file.string().starts_with(DataFolder().string()));
    // With nothing recorded, the file holds just the key and a line end.
    EXPECT_EQ(files::Read(file), ItemPersistence::Key() + "\n");
    EXPECT_EQ(ItemPersistence::Key().size(), 32u);

    ItemPersistence::Add("Crate");
    EXPECT_FALSE(ItemPersistence::Has("Crate")); // only once read back
    ItemPersistence::Serialise();
    ItemPersistence::Deserialise();
    EXPECT_TRUE(ItemPersistence::Has("Crate"));
    EXPECT_FALSE(ItemPersistence::Has("Pistol"));
    // The name itself must not appear in the file; only a digest of it is written.
    EXPECT_EQ(files::Read(file).find("Crate"), std::string::npos);

    // Names are digested as ASCII text: each character outside it counts as a question mark.
    ItemPersistence::Add("Ящик");
    ItemPersistence::Serialise();
    ItemPersistence::Deserialise();
    EXPECT_NE(files::Read(file).find(Utils::GetMD5AsString("????" + ItemPersistence::Key())), std::string::npos);
    EXPECT_TRUE(ItemPersistence::Has("Ёжик"));
    EXPECT_FALSE(ItemPersistence::Has("Ящики"));

    // A folder in the file's place: the write fails, quietly.
    std::filesystem::remove(file);
    // The inner folder makes the path a directory with content, so it can be neither opened for
    // writing nor removed by a plain remove.
    std::filesystem::create_directories(file / "blocked");
    EXPECT_NO_THROW(ItemPersistence::Serialise());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(LegacyRecords, CompanionsGoWithThePlayersDeleteOrWithAnyEnd) {
    SceneObject& deleted = Spawn("{}");
    SceneObject& destroyed = Spawn("{}");
    // A Ref tests false once its object is destroyed, which is how the companions are checked
    // below.
    Ref<SceneObject> deleteCompanion = &Spawn("{}"), destructionCompanion = &Spawn("{}");
    int raised = 0;
    auto& onDelete =
        deleted.AddComponent<OnDeleteAction>([&](OnDeleteAction& action) { action.destroyWith = {deleteCompanion}; });
    onDelete.event.listeners += [&] { ++raised; };
    destroyed.AddComponent<OnDestructionAction>(
        [&](OnDestructionAction& action) { action.destroyWith = {destructionCompanion}; });

    // Destroyed by code and not by the player, so OnDeleteAction neither raises its event nor
    // takes its companion along; OnDestructionAction does take its own.
    Destroy(deleted);
    Destroy(destroyed);
    RunFrames(2);
    EXPECT_TRUE(deleteCompanion);
    EXPECT_FALSE(destructionCompanion);
    EXPECT_EQ(raised, 0);

    SceneObject& again = Spawn("{}");
    // The first holder is gone, so a new object gets the same surviving companion. This time the
    // player's delete message is sent, and the companion goes.
    again.AddComponent<OnDeleteAction>([&](OnDeleteAction& action) { action.destroyWith = {deleteCompanion}; });
    EXPECT_TRUE(again.Send("OnUserDelete"));
    RunFrames();
    EXPECT_FALSE(deleteCompanion);
}

TEST_F(LegacyRecords, ACoverImageFillsItsBoxAndAContainedOneFitsInside) {
    const auto wide = std::make_shared<Sprite>(std::make_shared<Texture>(200, 100), Rect{0, 0, 200, 100});
    struct Case {
        UiCoverImage::ImageMode mode;
        Vec2 size;
    };
    // The picture is 200 by 100 and the box 100 by 100. Cover uses the larger of the scales 0.5
    // and 1, giving 200 by 100; Contain uses the smaller, giving 100 by 50.
    for (const Case& each :
         {Case{UiCoverImage::ImageMode::Cover, {200, 100}}, Case{UiCoverImage::ImageMode::Contain, {100, 50}}}) {
        SceneObject& box = Spawn(R"({"layer": "UI", "components": {"Canvas": {}},
            "children": [{"name": "Box", "components": {"RectTransform": {"size": [100, 100]}},
                "children": [{"name": "Picture", "components": {"RectTransform": {"size": [10, 10]}, "Image": {}}}]}]})");
        SceneObject& inner = Required(box.GetTransform().Find("Box")).Owner();
        Image& picture = Required(inner.GetTransform().Find("Picture")).Owner().RequireComponent<Image>();
        picture.sprite = wide;
        inner.AddComponent<UiCoverImage>([&](UiCoverImage& cover) {
            cover.image = &picture;
            cover.boxTransform = &RectTransform::Of(inner);
            cover.mode = each.mode;
        });
        // The size is worked out as frames run. The picture starts at 10 by 10, so an untouched
        // one would fail both cases.
        RunFrames();
        EXPECT_EQ(RectTransform::Of(picture.Owner()).Size(), each.size);
    }
}

TEST_F(LegacyRecords, SpawnedObjectsGiveEachPartAnIdentity) {
    SceneObject& object = Spawn(R"({"children": [{"name": "A", "children": [{"name": "B", "active": false}]}]})");
    object.AddComponent<SerialiseInstructions>();
    RunFrames();
    const auto& instructions = object.RequireComponent<SerialiseInstructions>();
    // Two entries for three objects, while the walk below meets three identities.
    ASSERT_EQ(instructions.relevantTransforms.size(), 2u);
    std::set<std::string> identities;
    object.Walk(true, [&](SceneObject& part) {
        const auto* identity = part.GetComponent<SerialisableIdentity>();
        EXPECT_TRUE(identity && identity->uniqueIdentity.size() == 36) << part.Name();
        if (identity) identities.insert(identity->uniqueIdentity);
        return true;
    });
    // A set drops duplicates, so a size of 3 proves that the identities differ. The inactive B is
    // among them.
    EXPECT_EQ(identities.size(), 3u);
}

TEST_F(LegacyRecords, EveryButtonButTheSilentOnesGetsTheClickSound) {
    RegisterEditingTypes(TypeRegistry::Global());
    SceneObject& canvas = Spawn(R"({"extends": "Prefabs/Widgets/Canvas", "children": [
        {"name": "Loud", "extends": "Prefabs/Widgets/Button"},
        {"name": "Quiet", "tag": "NoSoundButton", "extends": "Prefabs/Widgets/Button"}]})");
    SceneObject& sound = Spawn(R"({"extends": "Prefabs/Legacy/UISound"})");
    RunFrames();
    UISoundBehaviour::Refresh(); // again: still one sound per click
    Button& loud = Required(canvas.GetTransform().Find("Loud")).Owner().RequireComponent<Button>();
    Button& quiet = Required(canvas.GetTransform().Find("Quiet")).Owner().RequireComponent<Button>();
    // The tag keeps the sound from being attached at all, so this button has no listener and is
    // not merely muted.
    EXPECT_TRUE(quiet.clicked.Empty());
    EXPECT_FALSE(loud.clicked.Empty());

    const AudioSource& source = sound.RequireComponent<AudioSource>();
    // Checked before the click, so that the click is shown to be what starts the sound.
    EXPECT_FALSE(source.IsPlaying());
    loud.Click();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(LegacyRecords, ImpactsRaiseTheActionsByChanceThresholdAndCollider) {
    struct Case {
        float chance;
        float threshold;
        bool ownColliderOnly;
        bool otherColliderOnly;
        bool raises;
    };
    Spawn(R"({"components": {"BoxCollider": {"size": [40, 1]}}})");
    float x = -15;
    // The first case raises; the second has no chance of it, and the third asks for more force
    // than the fall gives. With the collider set, only that collider's impacts count: the box that
    // lands raises, while the small one 3 above it touches nothing.
    for (const Case& each :
         {Case{1, 0, false, false, true}, Case{0, 0, false, false, false}, Case{1, 1e6f, false, false, false},
          Case{1, 0, true, false, true}, Case{1, 0, false, true, false}}) {
        // Doubled braces print as single ones in a fmt string; the lone {} takes x. The "#2" lets
        // one JSON object hold a second BoxCollider.
        SceneObject& box = Spawn(fmt::format(R"({{"position": [{}, 3], "components": {{"Rigidbody": {{}},
            "BoxCollider": {{"size": [1, 1]}}, "BoxCollider#2": {{"size": [0.2, 0.2], "offset": [0, 3]}}}}}})",
                                             x));
        // Boxes stand at -15, -9, -3, 3 and 9, so they do not touch each other and all land on the
        // floor of width 40.
        x += 6;
        const auto colliders = box.GetComponents<Collider>();
        int raised = 0;
        auto& action = box.AddComponent<OnCollideAction>([&](OnCollideAction& added) {
            added.dispatchChance = each.chance;
            added.impactForceThreshold = each.threshold;
            if (each.ownColliderOnly) added.collider = colliders[0];
            if (each.otherColliderOnly) added.collider = colliders[1];
        });
        action.actions.listeners += [&] { ++raised; };
        RunSeconds(1.5f);
        // Tests for any raise and not for a count, since one landing may bring more than one
        // impact.
        EXPECT_EQ(raised > 0, each.raises)
            << each.chance << " " << each.threshold << " " << each.ownColliderOnly << each.otherColliderOnly;
    }
}

} // namespace

} // namespace yard
