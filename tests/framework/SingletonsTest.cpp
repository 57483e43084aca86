/*
 * Checks how long the framework's shared objects live and which routines can be stopped through
 * them, then the gestures that switch the debug overlay. The tests move time by frames and
 * seconds, and use Restart as the start of a new run: instances held in memory go, while files
 * written with WriteAsset remain.
 */
#include "FrameworkTest.h"
#include "engine/async/Routine.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "framework/helpers/AsyncOperationExtension.h"
#include "framework/logging/CustomGUI.h"
#include "framework/singletons/AssetSingleton.h"
#include "framework/singletons/SharedBehaviour.h"

namespace yard {

struct KettleSettings : AssetSingleton<KettleSettings> {
    int degrees = 100;

    static void Describe(TypeBuilder<KettleSettings>& type) {
        type.Base<Asset>();
        type.Field("degrees", &KettleSettings::degrees);
    }
};

using SingletonsTest = FrameworkTest;

TEST_F(SingletonsTest, OneIsMadeOnDemandButNeverAfterTheLastHasGone) {
    EXPECT_FALSE(SharedBehaviour::InstanceIfExist());
    const Ref first = SharedBehaviour::Instance();
    EXPECT_EQ(first->Owner().Path(), "AutoSingletons/SharedBehaviour");

    // The loss of a second instance does not count as the last one going; losing first, below,
    // ends creation until Restart.
    Destroy(SceneObject::Create("Second").AddComponent<SharedBehaviour>());
    RunFrames();
    EXPECT_EQ(SharedBehaviour::Instance(), first.Get());

    Destroy(first->Owner());
    RunFrames();
    EXPECT_FALSE(SharedBehaviour::Instance());
    Restart();
    EXPECT_TRUE(SharedBehaviour::Instance());
}

TEST_F(SingletonsTest, SettingsAreFoundByClassNameOrTakeTheirDefaults) {
    EXPECT_FALSE(KettleSettings::DoesInstanceExist());
    EXPECT_EQ(KettleSettings::Instance().degrees, 100);
    EXPECT_TRUE(KettleSettings::DoesInstanceExist());

    WriteAsset("KettleSettings.json", R"({"degrees": 80})");
    // The instance made above already holds 100; the restart drops it, so that the next Instance
    // call takes the file's value.
    Restart();
    EXPECT_EQ(KettleSettings::Instance().degrees, 80);
}

TEST_F(SingletonsTest, RoutinesStepOnceAFrameAcrossSceneLoads) {
    int steps = 0;
    int finished = 0;
    const Action finish = [&] { ++finished; };
    // The condition runs once at the start and then once a frame. It is true for steps 1, 2 and 3;
    // the fourth call, in the third frame, gives false and leads to finish.
    AsyncOperationExtension::StartRoutine([&] { return ++steps <= 3; }, finish);
    EXPECT_EQ(steps, 1);
    WriteAsset("Scenes/Empty.json", R"({"children": []})");
    Scenes::Load("Empty");
    RunFrames(2);
    EXPECT_EQ(finished, 0);
    RunFrames();
    EXPECT_EQ(finished, 1);

    AsyncOperationExtension::StartRoutine(Task<>(), finish);
    EXPECT_EQ(finished, 2) << "finished work calls back at once";
}

TEST_F(SingletonsTest, OnlyRoutinesStartedThereCanBeStoppedThere) {
    const RoutineHandle own = AsyncOperationExtension::StartRoutine([] { return true; });
    // Started on the behaviour directly and not through AsyncOperationExtension, so StopRoutine
    // leaves it alone. Nine seconds keep it running past the checks.
    const RoutineHandle foreign =
        SharedBehaviour::Instance()->StartRoutine([]() -> Routine { co_await Wait::Seconds(9); }());
    AsyncOperationExtension::StopRoutine(own);
    AsyncOperationExtension::StopRoutine(foreign);
    EXPECT_FALSE(own.IsRunning());
    EXPECT_TRUE(foreign.IsRunning());
}

class DebugOverlayTest : public FrameworkTest {
protected:
    void TapFiveTimes(Vec2 position, float secondsApart) {
        for (int i = 0; i < 5; ++i) {
            InputFeed::FingerDown(0, position);
            InputFeed::FingerUp(0);
            RunSeconds(secondsApart);
        }
    }
};

TEST_F(DebugOverlayTest, GesturesSwitchItOnceEach) {
    UseDebugBuild();
    StartFramework();
    Input::SetMode(InputMode::Touch);
    TapFiveTimes({640, 700}, 0.6f);
    TapFiveTimes({640, 100}, 0.2f);
    EXPECT_FALSE(CustomGUI::NeedShowDebugGui()) << "too slow, then outside the area";
    // The pause lets the earlier taps lapse, so that the next five count by themselves.
    RunSeconds(2);
    TapFiveTimes({640, 700}, 0.2f);
    EXPECT_TRUE(CustomGUI::NeedShowDebugGui());

    for (int finger = 0; finger < 4; ++finger) InputFeed::FingerDown(finger, {100 * finger, 100});
    // The fingers stay down. A hold that switched in every frame would be off after 5 frames but
    // on again after 10, which the second pass would catch.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames(5);
        EXPECT_FALSE(CustomGUI::NeedShowDebugGui());
    }
}

TEST_F(DebugOverlayTest, RemovesItselfFromAReleaseBuild) {
    Instantiate(Resources::LoadTemplate("Prefabs/Services/CustomGUI"));
    RunFrames();
    EXPECT_FALSE(CustomGUI::HasFoundInstance());
}

} // namespace yard
