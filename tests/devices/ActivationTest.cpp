/*
 * Checks that a trigger volume passes contacts to its callbacks, in order and with the right
 * collider, and works without any callbacks set.
 */
#include <gtest/gtest.h>

#include "devices/activation/TriggerEventBehaviour.h"
#include "engine/physics/Collider.h"
#include "support/sandbox/SandboxTest.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {
namespace {

using ActivationTest = SandboxTest;

TEST_F(ActivationTest, ATriggerHandsItsContactsToWhoeverListens) {
    SceneObject& zone =
        Spawn(R"({"components": {"BoxCollider": {"size": [2, 2], "trigger": true}}})", {.position = Vec3(0, 1, 0)});
    auto& events = zone.AddComponent<TriggerEventBehaviour>();
    // Nobody listens yet: the crate falls through unnoticed.
    PhysicalBeh& first = PlaceItem("Crate", {0, 1.5f});
    // The first crate enters during this time, before the callbacks exist, so its entry is never
    // recorded.
    RunSeconds(0.5f);

    std::vector<std::string> seen;
    events.triggerEntered = [&](Collider& other) { seen.push_back("in " + other.Owner().Name()); };
    events.triggerExited = [&](Collider& other) { seen.push_back("out " + other.Owner().Name()); };
    PhysicalBeh& second = PlaceItem("Crate", {4, 0.4f});
    RunSeconds(0.3f);
    // The zone reaches from -1 to 1 across and from 0 to 2 in height, so this jump from x = 4
    // lands inside it.
    second.GetTransform().SetPosition(Vec2(0, 1.2f));
    // The physics has to step between the jumps, or the crate would be out again before its
    // contact was seen.
    RunSteps(2);
    second.GetTransform().SetPosition(Vec2(5, 0.4f));
    RunSteps(2);
    // Exactly two entries also shows that the first crate added none.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "in " + second.Owner().Name());
    EXPECT_EQ(seen[1], "out " + second.Owner().Name());
    (void)first;
}

} // namespace
} // namespace yard
