/*
 * Posts texts through the static entry point of the notification controller and through the log,
 * then reads back which of them the controller shows and in what order. Posting needs no
 * controller instance, so one test posts before a controller exists. Most of the tests build a
 * bare controller in code, while the last one spawns the shipped template to check its settings.
 * Frames are run between posting and checking wherever the controller has to take up new texts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "interaction/legacy_ui/EditingTypes.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/preferences/PreferencesManager.h"
#include "support/EngineTest.h"

namespace yard {

namespace {

class Notifications : public EngineTest {
protected:
    // The hints are filled in by the callback that receives the new component, before the first
    // frame runs, so the controller finds them when it starts. The returned reference belongs to
    // the scene object, not to the fixture.
    NotificationControllerBehaviour& StartController(std::vector<std::string> hints = {}) {
        auto& controller =
            SceneObject::Create("Notifications")
                .AddComponent<NotificationControllerBehaviour>(
                    [&](NotificationControllerBehaviour& created) { created.startingHints = std::move(hints); });
        RunFrames();
        return controller;
    }
};

TEST_F(Notifications, TextsShownBeforeAnyControllerFollowItsStartingHints) {
    NotificationControllerBehaviour::Show("early");
    const auto& controller = StartController({"hint"});
    EXPECT_EQ(controller.ShownTexts(), (std::vector<std::string>{"hint", "early"}));
}

TEST_F(Notifications, TheOldestGoesOnlyWhenMoreThanTheCapAreShown) {
    const auto& controller = StartController();
    // Seventeen texts, "0" to "16", still fit. The eighteenth pushes out "0", so the list then
    // runs from "1" to "next" and its size stays at 17.
    for (int i = 0; i < 17; ++i) NotificationControllerBehaviour::Show(std::to_string(i));
    RunFrames();
    ASSERT_EQ(controller.ShownTexts().size(), 17u);

    NotificationControllerBehaviour::Show("next");
    RunFrames();
    const auto shown = controller.ShownTexts();
    ASSERT_EQ(shown.size(), 17u);
    EXPECT_EQ(shown.front(), "1");
    EXPECT_EQ(shown.back(), "next");
}

TEST_F(Notifications, TheyLastThreeRealSecondsWhilePaused) {
    const auto& controller = StartController();
    // With a time scale of 0 game time stands still, so the lifetime has to be counted in unscaled
    // time: the text is there after 2.9 seconds and gone after 3.1.
    Time::SetScale(0);
    NotificationControllerBehaviour::Show("Paused");
    RunSeconds(2.9f);
    EXPECT_EQ(controller.ShownTexts().size(), 1u);
    RunSeconds(0.2f);
    EXPECT_TRUE(controller.ShownTexts().empty());
}

TEST_F(Notifications, TheLogIsEchoedInItsColourOnlyWhenAskedFor) {
    const auto& controller = StartController();
    Log::Error("first");
    RunFrames(2);
    EXPECT_TRUE(controller.ShownTexts().empty());

    // The preference applies to messages logged from here on; "first" does not appear afterwards.
    PreferencesManager::Current().logDebugMessages = true;
    Log::Error("second");
    Log::Warning("third");
    RunFrames(2);
    EXPECT_EQ(controller.ShownTexts(),
              (std::vector<std::string>{"<color=\"orange\">second</color>", "<color=\"yellow\">third</color>"}));
    TakeErrors();
}

TEST_F(Notifications, TheShippedControllerStacksItsTemplate) {
    // The registration comes before the spawn, so that the types are known when the templates are
    // built.
    RegisterEditingTypes(TypeRegistry::Global());
    SceneObject& canvas = Spawn(R"({"extends": "Prefabs/Widgets/Canvas",
        "children": [{"name": "Notifications", "extends": "Prefabs/Legacy/NotificationController"}]})");
    RunFrames();
    NotificationControllerBehaviour::Show("<b>PIN</b> removed");
    RunFrames();
    const auto& controller = Required(canvas.GetComponentInChildren<NotificationControllerBehaviour>());
    EXPECT_EQ(controller.notificationLifetime, 3);
    EXPECT_EQ(controller.maximumAllowedNotifications, 16u);
    EXPECT_EQ(controller.ShownTexts(), std::vector<std::string>{"<b>PIN</b> removed"});
    // One text on show means one child under the controller.
    EXPECT_EQ(controller.GetTransform().ChildCount(), 1);
}

} // namespace

} // namespace yard
