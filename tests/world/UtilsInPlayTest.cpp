/*
 * Tests the helpers that need a running scene: use signals, delayed routines, task timeouts, point
 * velocities, random points in colliders and the older input dialogs. Most tests spawn floating
 * boxes, call a helper, run frames or seconds so that its routine can advance, and then check the
 * result. UseRecorder is attached to boxes to note the signals that arrive and to host a task. The
 * dialog tests also load the LegacyInterface scene and work its dialogs through their components.
 */
#include <gmock/gmock.h>

#include "devices/activation/UseSignal.h"
#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "interaction/legacy_ui/ColorSelection.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/legacy_ui/TextField.h"
#include "interaction/tools/SelectionTool.h"
#include "world/PhysicalTestFixture.h"
#include "world/utils/Extensions.h"
#include "world/utils/UtilsData.h"
#include "world/utils/UtilsDialogs.h"
#include "world/utils/UtilsObjects.h"
#include "world/utils/UtilsPhysics.h"
#include "world/utils/UtilsWeb.h"

namespace yard {
namespace {

using ::testing::ElementsAre;

/// Notes the channels of the uses that reach its object, and runs what tests hand it.
class UseRecorder final : public Component {
public:
    // In order of arrival. The two messages have separate lists, so that a use passed down to
    // children can be told from an isolated activation.
    std::vector<UseSignal::Channel> uses, isolated;

    static void Describe(TypeBuilder<UseRecorder>& type) {
        type.Method(Messages::kUse, &UseRecorder::Use);
        type.Method(Messages::kIsolatedActivation, &UseRecorder::IsolatedActivation);
    }

    void Use(const UseSignal& signal) { uses.push_back(signal.GetChannel()); }
    void IsolatedActivation(const UseSignal& signal) { isolated.push_back(signal.GetChannel()); }

    // Waits in real seconds, so the moment it finishes does not depend on the time scale.
    Task<int> Later(float seconds, int value) {
        co_await Wait::RealSeconds(seconds);
        co_return value;
    }
};

class UtilsInPlayTest : public PhysicalTest {
protected:
    void SetUp() override {
        PhysicalTest::SetUp();
        TypeRegistry::Global().Add<UseRecorder>();
    }
};

TEST_F(UtilsInPlayTest, UsesGoOutOnEveryChannelAndAHaltStopsTheNextPropagation) {
    PhysicalBeh& box = SpawnFloating({0, 3});
    // A child of the box, to see how far down each kind of signal travels.
    SceneObject& part = Spawn("{}", {.parent = &box.GetTransform()});
    auto& own = box.Owner().AddComponent<UseRecorder>();
    auto& child = part.AddComponent<UseRecorder>();

    box.ForceSendUse();
    EXPECT_THAT(own.uses, ElementsAre(UseSignal::kGreen, UseSignal::kRed, UseSignal::kBlue));
    EXPECT_EQ(child.uses, own.uses);

    Utils::SendAllChannelIsolatedActivation(box);
    EXPECT_EQ(own.isolated, own.uses);
    EXPECT_TRUE(child.isolated.empty()) << "to its own object only";

    // Starting the routine runs it up to its first wait, so the delay is already positive before
    // any frame has run. Two frames later it is back at -1.
    box.StartRoutine(box.HaltNextPropagation());
    EXPECT_GT(box.useSignalDelay, 0);
    RunFrames(2);
    EXPECT_EQ(box.useSignalDelay, -1);
}

TEST_F(UtilsInPlayTest, DelayedActionsWaitForGameTimeOrTheEndOfTheFrame) {
    PhysicalBeh& box = SpawnFloating({0, 3});
    int delayed = 0, nextFrame = 0;
    // At half speed, half a second of game time takes a full second of running.
    Time::SetScale(0.5f);
    box.StartRoutine(Utils::DelayRoutine(0.5f, [&] { ++delayed; }));
    box.StartRoutine(Utils::NextFrameRoutine([&] { ++nextFrame; }));
    EXPECT_EQ(nextFrame, 0);
    RunFrames();
    EXPECT_EQ(nextFrame, 1);
    // 0.9 seconds of running are 0.45 of game time, just short of the 0.5 asked for. The next 0.15
    // bring it to about 0.525.
    RunSeconds(0.9f);
    EXPECT_EQ(delayed, 0) << "slow motion lengthens the wait";
    RunSeconds(0.15f);
    EXPECT_EQ(delayed, 1);
    // The sum is still 2 after another second, so neither action runs twice.
    RunSeconds(1);
    EXPECT_EQ(delayed + nextFrame, 2);
    Time::SetScale(1);
}

TEST_F(UtilsInPlayTest, ATimeoutEndsATaskThatTakesTooLong) {
    auto& host = SpawnFloating({0, 3}).Owner().AddComponent<UseRecorder>();
    // Both tasks start before any time runs, so their limits of 1 second run side by side. One
    // needs 0.2 seconds and makes it; the other needs 2.
    const Task<int> quick = Utils::TaskTimeout(host.Later(0.2f, 7), 1);
    const Task<int> slow = Utils::TaskTimeout(host.Later(2, 8), 1);
    // Past the limit of 1 second, but before the slow task would have finished by itself.
    RunSeconds(1.2f);
    EXPECT_EQ(quick.Get(), 7);
    ASSERT_EQ(slow.Status(), TaskStatus::Failed);
    // Get on a failed task throws the error that ended it.
    EXPECT_EQ(ErrorOf([&] { slow.Get(); }), "The operation has timed out.");
    TakeErrors();
}

TEST_F(UtilsInPlayTest, APointOfABodyTakesTheVelocityItIsGiven) {
    // Without gravity the body's velocity comes from the calls below alone, so it can be compared
    // closely.
    PhysicalBeh& box = SpawnBox({0, 30}, R"("Rigidbody": {"gravityScale": 0})");
    Rigidbody& body = *box.rigidbody;
    // The box is one unit wide around (0, 30), so this is its upper right corner.
    const Vec2 corner{0.5f, 30.5f};
    // The velocity of a point is that of the body plus what its spin adds there. A change made
    // away from the centre therefore alters both, and the two have to add up to (0, 3) at the
    // corner.
    Utils::SetPointVelocity(body, {0, 3}, corner);
    EXPECT_NEAR(body.VelocityAt(corner).x, 0, 1e-4f);
    EXPECT_NEAR(body.VelocityAt(corner).y, 3, 1e-4f);
    EXPECT_NE(body.AngularVelocity(), 0) << "pushed off its centre, it turns";

    const Vec2 before = body.Velocity();
    // So small a target is ignored instead of bringing the corner to rest: the body keeps exactly
    // the velocity it had, although the corner moves at 3.
    Utils::SetPointVelocity(body, {1e-8f, 0}, corner);
    EXPECT_EQ(body.Velocity(), before);
}

TEST_F(UtilsInPlayTest, AnAssetLoadedAtOnceIsTheOneThatLoadingGives) {
    EXPECT_EQ(Utils::LoadAssetReferenceSync<Sprite>("Sprites/Items/Crate"),
              Resources::Load<Sprite>("Sprites/Items/Crate"));
    // An unknown path gives null and does not throw.
    EXPECT_EQ(Utils::LoadAssetReferenceSync<Sprite>("Sprites/Items/NoSuchThing"), nullptr);
}

TEST_F(UtilsInPlayTest, RandomPointsInAColliderSpreadByArea) {
    // An L of area 5 whose foot, right of x = 1, holds 2 of it.
    SceneObject& shape = Spawn(R"({"components": {"PolygonCollider": {"points": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3],
        [0, 3]]}}})",
                               {.position = Vec3(10, 20, 0)});
    const Collider& collider = shape.RequireComponent<Collider>();
    constexpr int kDraws = 2000;
    int inFoot = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vec2 point = ColliderUtils::GetRandomPointInCollider(collider);
        // The closest point of a collider to a point inside it is that point itself, so a distance
        // of nearly zero proves the draw lies in the L and not in its notch.
        ASSERT_LT(Distance(collider.ClosestPoint(point), point), 1e-4f) << point.x << ", " << point.y;
        // The shape stands at x = 10, so its local x = 1 is 11 in the world.
        if (point.x > 11) ++inFoot;
    }
    // The foot is 2 of 5, or 0.4. Over 2000 draws the share has a standard deviation of about
    // 0.011, so the tolerance of 0.04 is between three and four of them.
    EXPECT_NEAR(static_cast<float>(inFoot) / kDraws, 0.4f, 0.04f);
}

/// Crates on the floor with the older interface's dialogs over them.
class UtilsDialogsTest : public PhysicalTest {
protected:
    void SetUp() override {
        PhysicalTest::SetUp();
        // Loaded additively, so that the sandbox of the base fixture stays and the dialogs work on
        // its boxes.
        Scenes::Load("LegacyInterface", SceneLoadMode::Additive);
        RunFrames(3);
    }

    static void Click(std::string_view button) {
        Required(Scenes::FindObject(button)).RequireComponent<Button>().Click();
    }
    // Matches the callback type of the float dialog, which hands over a plain Component. The cast
    // is unchecked, so it may be used with targets that are a PhysicalBeh and no others.
    static void SetBuoyancy(Component& target, const float& value) {
        static_cast<PhysicalBeh&>(target).buoyancyModifier = value;
    }
};

TEST_F(UtilsDialogsTest, ANumberTypedForASelectionGoesToEachOfItsObjects) {
    PhysicalBeh& first = SpawnFloating({-2, 3});
    PhysicalBeh& second = SpawnFloating({2, 3});
    const Ref<PhysicalBeh> both[] = {&first, &second};
    SelectionTool::main->Select(both);

    // Made for an object that is selected but not first. If each selected object opened its own
    // dialog, the user would have to answer the same question several times.
    Utils::OpenFloatInputDialog(1, second, SetBuoyancy, "Buoyancy", "1");
    RunFrames();
    EXPECT_EQ(TextField::OpenDialogboxCount(), 0) << "only the first of the selection asks";

    Utils::OpenFloatInputDialog(1.5f, first, SetBuoyancy, "Buoyancy", "1");
    RunFrames();
    ASSERT_EQ(TextField::OpenDialogboxCount(), 1);
    auto* dialog = Scenes::FindComponent<TextField>();
    EXPECT_EQ(Required(dialog).EnteredText(), "1.5");
    // Text that is no number leads to a notification, and the setter is not run: the buoyancy
    // stays 1.
    dialog->SetEnteredText("many");
    Click("Apply");
    RunFrames();
    EXPECT_THAT(Required(NotificationControllerBehaviour::main.Get()).ShownTexts(),
                ::testing::Contains("Invalid decimal input"));
    EXPECT_EQ(first.buoyancyModifier, 1);

    Utils::OpenFloatInputDialog(1.5f, first, SetBuoyancy, "Buoyancy", "1");
    RunFrames();
    // Looked up again, because this is the dialog of the new call and not the one answered before.
    Scenes::FindComponent<TextField>()->SetEnteredText("2.5");
    Click("Apply");
    RunFrames();
    // The dialog was opened for the first box alone, yet the setter runs for both selected ones.
    EXPECT_EQ(first.buoyancyModifier, 2.5f);
    EXPECT_EQ(second.buoyancyModifier, 2.5f);
    EXPECT_FALSE(TextField::IsAnyDialogboxOpen());

    // With nothing selected the second box gets a dialog of its own, and the callback runs during
    // the click, without a further frame.
    SelectionTool::main->ClearSelection();
    std::string named;
    Utils::OpenTextInputDialog(
        "Crate", second, [&](Component&, const std::string& text) { named = text; }, "Name", "");
    RunFrames();
    Scenes::FindComponent<TextField>()->SetEnteredText("Box");
    Click("Apply");
    EXPECT_EQ(named, "Box");
}

TEST_F(UtilsDialogsTest, AColourPickedForTheSelectionTintsEachObjectThatHasTheComponent) {
    PhysicalBeh& first = SpawnFloating({-2, 3});
    PhysicalBeh& second = SpawnFloating({2, 3});
    const Ref<PhysicalBeh> both[] = {&first, &second};
    SelectionTool::main->Select(both);
    std::vector<Component*> tinted;
    Utils::OpenColourInputDialog({0, 0, 1, 1}, "Lamp", "Its light", TypeOf<PhysicalBeh>(),
                                 [&](Component& target, const Color& colour) {
                                     // Counts red alone. The dialog opens with blue, so a call
                                     // made with the starting colour would not be mistaken for the
                                     // picked one.
                                     if (colour == Color{1, 0, 0, 1}) tinted.push_back(&target);
                                 });
    ColorSelection& picker = Required(ColorSelection::instance.Get());
    EXPECT_TRUE(ColorSelection::IsOpen());
    EXPECT_EQ(picker.title->text, "Lamp");
    // Sets the colour directly in place of dragging in the picker. Apply then reaches the boxes in
    // the order they were selected.
    picker.currentColor = {1, 0, 0, 1};
    picker.Apply();
    EXPECT_THAT(tinted, ElementsAre(&first, &second));
}

} // namespace
} // namespace yard
