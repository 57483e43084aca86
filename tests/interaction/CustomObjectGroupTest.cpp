/*
 * Spawns a saved group of parts under a container and follows it until its last part is gone.
 * Spawn finds each part's type in the catalogue, has a callback create the part, and places it
 * within the group. The group removes itself with its last part, and its entry in the undo history
 * goes too.
 */
#include <gtest/gtest.h>

#include "catalogue/ItemData.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "interaction/custom_objects/CustomObjectGroup.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

class CustomObjectGroups : public EngineTest {
protected:
    void SetUp() override {
        WriteAsset("Prefabs/Test/Plank.json", R"({"components": {"BoxCollider": {"size": [2, 0.2]}}})");
        auto item = std::make_shared<ItemData>();
        item->objectTemplate = &Resources::LoadTemplate("Prefabs/Test/Plank");
        catalogue.tabs.push_back({.items = {item}});
        container = &SceneObject::Create("Objects");
    }

    static MajorSavedObject Record() {
        MajorSavedObject record;
        record.name = "bench";
        // The middle part has no item in the catalogue, so two of the three parts are made.
        record.listOfObjects = {{.type = "Plank", .pos = {1, 2}, .angle = 30, .scale = {-1, 1, 1}},
                                {.type = "Missing", .pos = {0, 0}},
                                {.type = "Plank", .pos = {-1, 2}}};
        return record;
    }
    CustomObjectGroup& Spawned(bool mirrored) {
        return CustomObjectGroup::Spawn(Record(), catalogue, container->GetTransform(), mirrored,
                                        [](const ItemData& item, Transform& group) -> SceneObject* {
                                            return &Instantiate(*item.objectTemplate, &group);
                                        });
    }

    MenuItemsConfig catalogue;
    Ref<SceneObject> container;
    UndoControllerBehaviour history;
};

TEST_F(CustomObjectGroups, PartsArePlacedAndAnUnknownOneIsLeftOut) {
    CustomObjectGroup& group = Spawned(false);
    EXPECT_TRUE(Logged("Missing"));
    EXPECT_EQ(group.ObjectName(), "bench");
    ASSERT_EQ(group.GetTransform().ChildCount(), 2);
    const Transform& first = *group.GetTransform().Children()[0];
    EXPECT_EQ(Vec2(first.Position()), Vec2(1, 2));
    EXPECT_NEAR(first.Angle(), 30, 1e-4f);
    EXPECT_EQ(first.LocalScale(), Vec3(-1, 1, 1));

    CustomObjectGroup& mirrored = Spawned(true);
    EXPECT_EQ(mirrored.GetTransform().LocalScale().x, -1);
    // The second plank was saved at x = -1; the group's x scale of -1 turns that into 1.
    EXPECT_EQ(Vec2(mirrored.GetTransform().Children()[1]->Position()), Vec2(1, 2));
    history.Dispose();
}

TEST_F(CustomObjectGroups, AGroupGoesWithItsLastPartAndLeavesTheHistory) {
    CustomObjectGroup& group = Spawned(false);
    const Ref<SceneObject> root = &group.Owner();
    // This is the only entry, so a history position of -1 at the end means that it was taken out.
    UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(group.Owner()));
    RunFrames();

    Destroy(group.GetTransform().Children()[0]->Owner());
    RunFrames(2);
    EXPECT_TRUE(root);
    // The remaining plank has moved up to index 0.
    Destroy(root->GetTransform().Children()[0]->Owner());
    RunFrames(2);
    EXPECT_FALSE(root);
    EXPECT_EQ(UndoControllerBehaviour::CurrentHistoryPosition(), -1);
    history.Dispose();
}

} // namespace

} // namespace yard
