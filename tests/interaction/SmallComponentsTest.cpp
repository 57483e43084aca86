/*
 * Covers three small components, each attached to a crate or to a part of one. One forwards the
 * context commands of the parent, one turns a disintegration into an event, and one hands the size
 * of a sliced sprite to its shader. The tests compare what the component yields with what the
 * crate itself reports.
 */
#include <gmock/gmock.h>

#include "engine/render/SpriteRenderer.h"
#include "interaction/InteractionTest.h"
#include "interaction/context_menu/ContextCommandsInParent.h"
#include "interaction/legacy_ui/EventComponents.h"
#include "interaction/resize/ResizableSliceBehaviour.h"

namespace yard {
namespace {

using SmallComponentsTest = InteractionTest;

std::vector<std::string> NamesOf(const std::vector<ContextCommand>& commands) {
    std::vector<std::string> names;
    for (const ContextCommand& command : commands) names.push_back(command.contextData.commandName);
    return names;
}

TEST_F(SmallComponentsTest, APartOffersTheCommandsOfTheObjectItBelongsTo) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    SceneObject& part = Spawn("{}", {.parent = &crate.GetTransform()});
    auto& forward = part.AddComponent<ContextCommandsInParent>();
    const std::vector<std::string> own = NamesOf(CommandsOf(crate.Owner(), false));
    // Keeps the comparisons below from passing on two empty lists.
    ASSERT_THAT(own, ::testing::Contains("Unweight"));
    EXPECT_EQ(NamesOf(forward.GetCommands(false)), own);
    EXPECT_EQ(NamesOf(forward.GetCommands(true)), NamesOf(CommandsOf(crate.Owner(), true)));

    // The part's commands act on the object.
    forward.GetCommands(false).front().contextAction();
    // The first command was the one run, so this also relies on the weight command leading the
    // list.
    EXPECT_TRUE(crate.isWeightless);
}

TEST_F(SmallComponentsTest, AnObjectThatFallsApartRaisesTheEventOfItsWatcher) {
    // The watcher comes from an asset that extends the crate, so its reference to the body is
    // filled in while loading and not by the test.
    WriteAsset("Prefabs/Items/WatchedCrate.json", R"({"extends": "Prefabs/Items/Crate",
        "components": {"OnDisintegrateAction": {"physicalBeh": "@:PhysicalBeh"}}})");
    PhysicalBeh& crate = RestingItem("WatchedCrate", {0, 0.4f});
    int raised = 0;
    crate.RequireComponent<OnDisintegrateAction>().event.listeners += [&] { ++raised; };
    crate.Disintegrate();
    EXPECT_EQ(raised, 1);
}

TEST_F(SmallComponentsTest, AResizedSlicedSpriteTellsItsShaderTheSizeWithoutTheMirroring) {
    PhysicalBeh& crate = RestingCrate({0, 0.4f});
    crate.Owner().AddComponent<ResizableSliceBehaviour>();
    const SpriteRenderer& sprite = *crate.spriteRenderer;
    RunFrames();
    EXPECT_EQ(sprite.properties.GetVector("_ObjectScale"), Vec4(1, 1, 1, 0));
    crate.GetTransform().SetLocalScale(Vec2(-2, 3));
    RunFrames();
    // The value follows the scale once frames have run: (-2, 3) arrives as (2, 3, 1, 0), with the
    // sign dropped.
    EXPECT_EQ(sprite.properties.GetVector("_ObjectScale"), Vec4(2, 3, 1, 0));
}

} // namespace
} // namespace yard
