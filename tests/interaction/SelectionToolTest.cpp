/*
 * Drives the selection through the helpers of InteractionTest and reads back its two lists,
 * objects and tools, along with the outline of a crate. The fixture counts change events on top of
 * that, so a refused selection can be told from one that was accepted without altering the list.
 * The crates and anvils stand apart at rest, which keeps them from disturbing each other.
 */
#include <gtest/gtest.h>

#include "interaction/InteractionTest.h"

namespace yard {
namespace {

class SelectionToolTest : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        Selection().selectionChanged += [this] { ++changes; };
    }

    int changes = 0;
};

TEST_F(SelectionToolTest, OnlySelectableObjectsAreSelectedAndOutlined) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    PhysicalBeh& fixture = RestingCrate({2, 0.4f});
    fixture.selectable = false;

    // A refused object raises no event at all.
    Selection().Select(fixture);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Selection().SelectedObjects().empty());

    Selection().Select(crate);
    Selection().Select(crate, true);
    // The second call, with true, names an object that is already selected: it raises the event
    // again but adds no duplicate.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Selection().SelectedObjects().size(), 1u);
    EXPECT_TRUE(crate.ShowOutline());

    Selection().ClearSelection();
    EXPECT_FALSE(crate.ShowOutline());
}

TEST_F(SelectionToolTest, AWireAndObjectsAreNeverSelectedTogether) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    SceneObject& wire = SceneObject::Create("Wire");
    Selection().Select(crate);
    Selection().SelectTool(wire);
    EXPECT_TRUE(Selection().SelectedObjects().empty());
    Selection().Select(crate);
    EXPECT_TRUE(Selection().SelectedTools().empty());
}

TEST_F(SelectionToolTest, ADestroyedObjectLeavesTheSelection) {
    // Anvils, which unlike crates leave the rest of the selection alone when they go.
    PhysicalBeh& anvil = RestingItem("Anvil", {0, 0.4f});
    PhysicalBeh& other = RestingItem("Anvil", {2, 0.4f});
    const std::vector<Ref<PhysicalBeh>> both{&anvil, &other};
    Selection().Select(both);
    Destroy(anvil.Owner());
    RunFrames();
    // Read after the frames, because destruction is deferred.
    EXPECT_EQ(Selection().SelectedObjects(), std::vector<Ref<PhysicalBeh>>{&other});
}

} // namespace
} // namespace yard
