/*
 * Saves, lists, loads and deletes custom objects in the data folder and checks the files, the
 * previews and the messages on the bus. A save finds the group's centre, moves the objects to the
 * capture layer for the picture, puts them back, and leaves a JSON record with a PNG beside it.
 * Deletion takes its name from objectToDelete and is announced on the global bus, which the
 * preview store is given too. A second save under a taken name fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/inject/MessageBus.h"
#include "engine/io/Files.h"
#include "engine/physics/Joints.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/Errors.h"
#include "interaction/EditingFakes.h"
#include "interaction/custom_objects/CustomObjectsStorage.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "support/EngineTest.h"
#include "world/ports/IFiles.h"
#include "world/ports/IPreviews.h"
#include "world/ports/ISandboxAnalytics.h"

namespace yard {

namespace {

namespace fs = std::filesystem;

class CustomObjects : public EngineTest {
protected:
    CustomObjects() : previews(DataFolder()), saves(previews, fileSystem, MessageBus::Global(), analytics) {}

    /// A crate of that size, named as a spawned one is, with a sprite on a child of layer 0.
    SceneObject& Crate(Vec2 position, Vec2 size = {1, 1}, float angle = 0) {
        // Gravity is off, so the crate is still at its given place after the frames that a test
        // runs. The layers 9 and 0 and the sorting order 7 are there to be found again after the
        // picture.
        SceneObject& crate = Spawn(
            fmt::format(
                R"({{"layer": 9, "components": {{"Rigidbody": {{"gravityScale": 0}}, "BoxCollider": {{"size": [{}, {}]}}}},
                "children": [{{"name": "Art", "layer": 0, "components": {{"SpriteRenderer": {{"sortingOrder": 7}}}}}}]}})",
                size.x, size.y),
            Placement{nullptr, Vec3(position, 0), angle});
        // The record's type comes from this name with the (Clone) ending cut off, which gives
        // Crate.
        crate.SetName("Crate(Clone)");
        return crate;
    }
    fs::path Folder() const { return DataFolder() / "CustomObjects"; }
    Json ReadRecord(std::string_view name) const {
        return Json::parse(files::Read(Folder() / (std::string(name) + ".json")));
    }

    FolderFiles fileSystem;
    RecordingPreviews previews;
    CountingAnalytics analytics;
    // Comes last, since it is built from the members above it.
    SaveCustomObjectsService saves;
};

TEST_F(CustomObjects, ARecordKeepsThePartsFromTheGroupsCentreAndItsPins) {
    SceneObject& left = Crate({-2, 1});
    SceneObject& right = Crate({2, 1}, {1, 1}, 90);
    right.AddComponent<HingeJoint>([](HingeJoint& hinge) { hinge.SetAnchor({0.5f, 0}); });
    // A light's beam reaches far out, but the centre is the bodies'.
    Spawn(R"({"components": {"BoxCollider": {"trigger": true, "size": [4, 1]}}})",
          Placement{&right.GetTransform(), Vec3(5, 1, 0), 0});
    // The fake notes the layers of these two, the crate and its child, at the moment of the
    // picture.
    previews.watched = {&left, left.GetTransform().Children()[0]->Owner()};
    RunFrames();

    const std::vector<Ref<SceneObject>> objects{&left, &right};
    ASSERT_TRUE(saves.TrySaveEngineObjects(objects, {}, "cart"));

    const Json record = ReadRecord("cart");
    EXPECT_EQ(record["Name"], "cart");
    EXPECT_NEAR(record["CenterPoint"]["x"].get<float>(), 0, 1e-5f);
    // Halfway between the bodies at x = -2 and x = 2, both at height 1, hence (0, 1).
    EXPECT_NEAR(record["CenterPoint"]["y"].get<float>(), 1, 1e-5f);
    ASSERT_EQ(record["ListOfObjects"].size(), 2u);
    const Json& first = record["ListOfObjects"][0];
    EXPECT_EQ(first["Type"], "Crate");
    EXPECT_NEAR(first["Pos"]["x"].get<float>(), -2, 1e-5f);
    // The angle is stored as a quaternion: for 90° its z is sin(45°) = √0.5, about 0.707.
    EXPECT_NEAR(record["ListOfObjects"][1]["Angle"]["z"].get<float>(), std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(first["Id"], "");
    ASSERT_EQ(record["ListOfConnections"].size(), 1u);
    const Json& pin = record["ListOfConnections"][0];
    EXPECT_EQ(pin["Type"], 3);
    // The anchor (0.5, 0) of a crate turned by 90° lies above its centre.
    EXPECT_NEAR(pin["FirstObjConnectionPos"]["x"].get<float>(), 2, 1e-4f);
    // In the world the anchor is at (2, 1.5); less the centre (0, 1) that gives (2, 0.5).
    EXPECT_NEAR(pin["FirstObjConnectionPos"]["y"].get<float>(), 0.5f, 1e-4f);

    // Seen on the capture layer, except the child on layer 0; afterwards all as they were.
    EXPECT_EQ(previews.layersSeen, (std::vector<int>{15, 0}));
    EXPECT_EQ(left.Layer(), 9);
    EXPECT_EQ(left.GetComponentInChildren<SpriteRenderer>()->sortingOrder, 7);
    EXPECT_EQ(files::Read(Folder() / "cart.png"), "146");
    EXPECT_EQ(analytics.saved, (std::vector<std::pair<int, int>>{{2, 0}}));

    const std::optional<MajorSavedObject> loaded = saves.LoadSavedEngineObjects("cart");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->listOfObjects.size(), 2u);
    EXPECT_NEAR(loaded->listOfObjects[1].angle, 90, 1e-3f);
    EXPECT_EQ(loaded->listOfConnections[0].type, ToolType::Nail);
}

TEST_F(CustomObjects, ThePreviewSquareFollowsTheLongerSideButNeverShrinksBelowItsMinimum) {
    struct Case {
        Vec2 size;
        float side;
    };
    int index = 0;
    // 6 × 2 gives a square of 6; 0.2 × 0.3 would give 0.3 and is raised to 0.8.
    for (const Case& each : {Case{{6, 2}, 6}, Case{{0.2f, 0.3f}, 0.8f}}) {
        // The centres are 20 apart, at x = 10 and x = 30, so that the crate 6 wide does not reach
        // the next one.
        const Vec2 center(10.0f + 20.0f * static_cast<float>(index), 3);
        SceneObject& crate = Crate(center, each.size);
        RunFrames();
        const std::vector<Ref<SceneObject>> objects{&crate};
        ASSERT_TRUE(saves.TrySaveEngineObjects(objects, {}, "box" + std::to_string(index)));
        const auto& shot = previews.shots.back();
        EXPECT_NEAR(shot.area.width, each.side, 1e-4f);
        EXPECT_NEAR(shot.area.height, each.side, 1e-4f);
        EXPECT_NEAR(shot.area.Center().x, center.x, 1e-4f);
        EXPECT_NEAR(shot.area.Center().y, center.y, 1e-4f);
        // A tenth of the side: 0.6 for the first square and 0.08 for the second.
        EXPECT_NEAR(shot.offset, 0.1f * each.side, 1e-5f);
        EXPECT_EQ(shot.resolution, Vec2i(146, 146));
        ++index;
    }
}

TEST_F(CustomObjects, ATakenNameOrAFailedWriteChangesNoFileAndRestoresTheLayers) {
    SceneObject& crate = Crate({0, 0});
    RunFrames();
    const std::vector<Ref<SceneObject>> objects{&crate};
    ASSERT_TRUE(saves.TrySaveEngineObjects(objects, {}, "cart"));
    const std::string before = files::Read(Folder() / "cart.json");

    // The move changes the centre, so a record written over the first would differ from it.
    crate.GetTransform().SetPosition(Vec2(5, 5));
    EXPECT_FALSE(saves.TrySaveEngineObjects(objects, {}, "cart"));
    EXPECT_EQ(files::Read(Folder() / "cart.json"), before);
    EXPECT_EQ(crate.Layer(), 9);

    fileSystem.failWrites = true;
    EXPECT_FALSE(saves.TrySaveEngineObjects(objects, {}, "other"));
    EXPECT_FALSE(fs::exists(Folder() / "other.json"));
    // A failed write leaves neither half of the pair behind.
    EXPECT_FALSE(fs::exists(Folder() / "other.png"));
    EXPECT_EQ(crate.Layer(), 9);
    EXPECT_EQ(saves.GetNamesOfSaves(), std::vector<std::string>{"cart"});
}

TEST_F(CustomObjects, NamesThatWouldLeaveTheFolderAreRefused) {
    SceneObject& crate = Crate({0, 0});
    RunFrames();
    const std::vector<Ref<SceneObject>> objects{&crate};
    // The explicit length of 3 keeps the zero byte inside the name; the last name is refused for
    // its 101 characters.
    for (const std::string& name : std::vector<std::string>{"", ".", "..", "...", "../escape", "a/b", "a\\b",
                                                            std::string("a\0b", 3), std::string(101, 'x')}) {
        EXPECT_FALSE(SaveCustomObjectsService::IsValidName(name)) << name;
        // Saving checks the name itself, so it does not rely on a caller having asked IsValidName
        // first.
        EXPECT_FALSE(saves.TrySaveEngineObjects(objects, {}, name)) << name;
    }
    EXPECT_TRUE(SaveCustomObjectsService::IsValidName("My car *2?"));
    // Where ../escape would have ended up: one level above the CustomObjects folder.
    EXPECT_FALSE(fs::exists(DataFolder() / "escape.json"));
    EXPECT_TRUE(saves.GetNamesOfSaves().empty());
}

TEST_F(CustomObjects, DeletingRemovesExactlyTheNamedObject) {
    SceneObject& crate = Crate({0, 0});
    RunFrames();
    const std::vector<Ref<SceneObject>> objects{&crate};
    // The other two names both begin with car, so a deletion that matched by prefix would take all
    // three.
    for (const char* name : {"car", "car.v2", "car*"}) ASSERT_TRUE(saves.TrySaveEngineObjects(objects, {}, name));

    std::vector<std::string> removed;
    const Subscription listening = MessageBus::Global().Subscribe<RemoveCustomObjectData>(
        [&](const RemoveCustomObjectData& data) { removed.push_back(data.name); });
    saves.objectToDelete = "car";
    saves.DeleteSavedObject();

    EXPECT_THAT(saves.GetNamesOfSaves(), ::testing::UnorderedElementsAre("car.v2", "car*"));
    EXPECT_FALSE(fs::exists(Folder() / "car.png"));
    EXPECT_TRUE(fs::exists(Folder() / "car.v2.png"));
    EXPECT_EQ(removed, std::vector<std::string>{"car"});
}

TEST_F(CustomObjects, RecordsThatCannotBeUsedAreSkippedAndLeftAlone) {
    const std::string good =
        R"({"Name":"ok","CenterPoint":{"x":0,"y":0,"z":0},"ListOfObjects":[],"ListOfConnections":[]})";
    // Besides the good record there are four unusable ones: a text cut in half, a number too large
    // for a double, lists nested 10000 deep, and an object where a list belongs.
    const std::vector<std::pair<std::string, std::string>> files{
        {"ok", good},
        {"truncated", good.substr(0, good.size() / 2)},
        {"infinite", R"({"Name":"infinite","CenterPoint":{"x":1e999,"y":0,"z":0}})"},
        {"nested", std::string(10000, '[') + std::string(10000, ']')},
        {"wrong", R"({"Name":"wrong","ListOfObjects":{"Type":"Crate"}})"},
    };
    for (const auto& [name, text] : files) files::Write(Folder() / (name + ".json"), text);

    for (const auto& [name, text] : files) {
        EXPECT_EQ(saves.LoadSavedEngineObjects(name).has_value(), name == "ok") << name;
        EXPECT_EQ(files::Read(Folder() / (name + ".json")), text);
    }
    // Unusable records are listed too, so loading a listed name can still give nothing.
    EXPECT_EQ(saves.GetNamesOfSaves().size(), files.size());
}

TEST_F(CustomObjects, ThePreviewStoreFollowsSavesAndDeletions) {
    // With nothing saved yet the store knows no names, and asking for one throws instead of giving
    // null.
    CustomObjectsStorage empty(saves, previews, MessageBus::Global());
    empty.Initialize();
    EXPECT_THROW(empty.GetSprite("cart"), KeyNotFoundError);
    empty.Dispose();

    SceneObject& crate = Crate({0, 0});
    RunFrames();
    const std::vector<Ref<SceneObject>> objects{&crate};
    ASSERT_TRUE(saves.TrySaveEngineObjects(objects, {}, "old"));

    // The save called old is there before this store and is picked up by Initialize; the one
    // called new is made while the store is running.
    CustomObjectsStorage storage(saves, previews, MessageBus::Global());
    storage.Initialize();
    EXPECT_EQ(storage.GetSprite("old")->Pivot(), Vec2(0, 0));
    ASSERT_TRUE(saves.TrySaveEngineObjects(objects, {}, "new"));
    EXPECT_EQ(storage.GetSprite("new")->TextureRect().width, 146);

    saves.objectToDelete = "old";
    saves.DeleteSavedObject();
    EXPECT_THROW(storage.GetSprite("old"), KeyNotFoundError);
}

} // namespace

} // namespace yard
