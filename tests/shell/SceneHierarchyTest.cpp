/*
 * Builds small object trees, maps them by name and checks which object each name leads to. Names
 * may repeat below the roots, where the first one met wins, but two roots of one name make the
 * mapping throw.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "shell/scene/SceneHierarchy.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

class SceneHierarchyTest : public EngineTest {
protected:
    static SceneObject& Make(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
    }
};

TEST_F(SceneHierarchyTest, NamesAreTakenDepthFirstInactiveIncludedAndTheFirstKeepsThem) {
    // The walk meets Level, Shelf, Box, Lid, the second Box, then Hovers, its own Level and
    // Camera. The later Box and Level lose their names, yet Camera is still reached.
    SceneObject& level = Make("Level");
    SceneObject& shelf = Make("Shelf", &level);
    SceneObject& firstBox = Make("Box", &shelf);
    Make("Lid", &firstBox).SetActive(false);
    Make("Box", &level);
    SceneObject& hovers = Make("Hovers");
    SceneObject& secondLevel = Make("Level", &hovers);
    SceneObject& camera = Make("Camera", &secondLevel);
    camera.SetActive(false);

    SceneHierarchy hierarchy;
    hierarchy.CreateElementsMap(Scenes::Active());
    EXPECT_EQ(&hierarchy.GetElement("Box"), &firstBox) << "a subtree comes before the next sibling";
    EXPECT_EQ(&hierarchy.GetElement("Level"), &level) << "a root keeps its name";
    EXPECT_EQ(&hierarchy.GetElement("Camera"), &camera) << "below a child whose name was taken";
    EXPECT_TRUE(hierarchy.HasElement("Lid"));
    EXPECT_THROW(hierarchy.GetElement("Missing"), std::out_of_range);

    Transform* component = nullptr;
    EXPECT_TRUE(hierarchy.TryGetElementComponent("Shelf", component));
    EXPECT_FALSE(hierarchy.TryGetElementComponent("Missing", component));
    Collider* collider = nullptr;
    // True says only that the element exists. Shelf has no collider, so callers must check the
    // pointer too.
    EXPECT_TRUE(hierarchy.TryGetElementComponent("Shelf", collider));
    EXPECT_EQ(collider, nullptr);

    Make("Hovers");
    EXPECT_THROW(hierarchy.CreateElementsMap(Scenes::Active()), std::invalid_argument) << "two roots of one name";
}

} // namespace

} // namespace yard
