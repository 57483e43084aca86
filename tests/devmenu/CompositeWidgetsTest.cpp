/*
 * Tests two composite widgets, the A/B-test chooser and the camera tools, through the controls
 * inside their views. The A/B tests prepare the fake service, add the widget and run frames so
 * that it can fill its list; they then read the calls that the service recorded. The camera tests
 * write a presets asset, add the widget and call EnumerateCameras before looking at its controls
 * or moving them.
 */
#include "DevMenuTest.h"
#include "FakeAbTests.h"
#include "devmenu/camera/CameraPresets.h"
#include "devmenu/composite/CompositeViews.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"

namespace yard {
namespace {

class AbTestWidgetTest : public DevMenuTest {
protected:
    AbTestWidgetTest() : service(FakeAbTests::Install()) {
        service->remote = std::make_shared<FakeAbTests::Manifest>();
        // One group is an object and the other a bare number, so both kinds of group data can be
        // picked.
        service->remote->groups->data = Json::parse(R"({"group_a": {"coins": 5}, "group_b": 3})");
        Menu().SetActive(true);
    }

    // The model is kept in the fixture so that a test can subscribe to its events. The frames let
    // the view fill its list if the service is ready.
    AbTestView& AddWidget() {
        model = Menu().AddWidget(std::make_shared<AbTestModel>());
        RunFrames();
        return *ViewOf(*model).GetComponent<AbTestView>();
    }
    static Dropdown& GroupsControl(AbTestView& view) { return *view.groupsDropdown->dropdown; }
    static bool PopupShown() { return Menu().popup->Owner().ActiveSelf(); }

    std::shared_ptr<FakeAbTests> service;
    std::shared_ptr<AbTestModel> model;
};

TEST_F(AbTestWidgetTest, ListsTheDefaultGroupThenTheManifestsOnceReady) {
    // While the service is not ready the list stays empty. A later frame fills it without any
    // further call, and filling it must not count as picking a group.
    service->ready = false;
    AbTestView& view = AddWidget();
    EXPECT_THAT(view.Groups(), ElementsAre());
    service->ready = true;
    RunFrames();
    EXPECT_THAT(view.Groups(), ElementsAre("hardcoded", "group_a", "group_b"));
    EXPECT_THAT(GroupsControl(view).Options(), ElementsAre("hardcoded", "group_a", "group_b"));
    EXPECT_TRUE(service->setCalls.empty());
}

TEST_F(AbTestWidgetTest, AStoredGroupMissingFromTheManifestIsAddedAndChosenQuietly) {
    // An empty object differs from the null that the fake holds by default, so this counts as a
    // stored manifest although it has no content.
    service->stored->manifest = Json::object();
    service->stored->info = std::make_shared<FakeAbTests::Info>();
    service->stored->info->group = "group_old";
    service->stored->info->eTag = "tag-1";
    AbTestView& view = AddWidget();
    EXPECT_THAT(view.Groups(), ElementsAre("hardcoded", "group_a", "group_b", "group_old"));
    // The default is 0, the manifest's groups are 1 and 2, and the stored group is appended as 3.
    // Choosing it makes no SetManifest call.
    EXPECT_EQ(GroupsControl(view).Value(), 3);
    EXPECT_TRUE(service->setCalls.empty());
}

TEST_F(AbTestWidgetTest, AStoredManifestWithoutAGroupChoosesTheDefault) {
    service->stored->manifest = Json::object();
    // The info exists but its group name is empty, so nothing is appended and the list keeps its
    // three entries.
    service->stored->info = std::make_shared<FakeAbTests::Info>();
    AbTestView& view = AddWidget();
    EXPECT_EQ(view.Groups().size(), 3u);
    EXPECT_EQ(GroupsControl(view).Value(), 0);
}

TEST_F(AbTestWidgetTest, PickingAGroupKeepsItAcrossTheWipeOfThePreferences) {
    KeyValueStore::Main().SetInt("some_key", 1);
    service->useTestUrl = true;
    AbTestView& view = AddWidget();
    int picked = 0;
    model->onGroupChanged += [&] { ++picked; };
    // Index 1 is "group_a". Picking it hands the manifest and the group's data to the service,
    // wipes the preferences, raises the event once and opens the popup.
    GroupsControl(view).SetValue(1);
    ASSERT_EQ(service->setCalls.size(), 1u);
    EXPECT_TRUE(service->setCalls[0].withManifest);
    EXPECT_EQ(service->setCalls[0].group, "group_a");
    EXPECT_EQ(service->setCalls[0].data, Json::parse(R"({"coins": 5})"));
    EXPECT_FALSE(KeyValueStore::Main().HasKey("some_key"));
    EXPECT_TRUE(service->useTestUrl) << "the test address survives the wipe";
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(PopupShown());

    Menu().popup->Hide();
    GroupsControl(view).SetValue(2);
    EXPECT_TRUE(service->setCalls[1].data.is_null()) << "a group that is no object has no data";
    // The default group is sent as no manifest and an empty name, not as "hardcoded".
    GroupsControl(view).SetValue(0);
    EXPECT_FALSE(service->setCalls[2].withManifest);
    EXPECT_EQ(service->setCalls[2].group, "");
}

TEST_F(AbTestWidgetTest, TheDontShowAnswerSilencesLaterMessagesOfThatControl) {
    AbTestView& view = AddWidget();
    view.testUrlTumbler->button->Click();
    ASSERT_TRUE(PopupShown());
    // The answer is given in the popup before it is hidden, and it applies from the next click on.
    Menu().popup->tumblerModel->SetValue(true);
    Menu().popup->Hide();
    // With the first click this makes three, so the flag goes true, false, true. Its final value
    // shows that the silenced clicks still do their work.
    view.testUrlTumbler->button->Click();
    view.testUrlTumbler->button->Click();
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(service->useTestUrl);
    view.ResetAbTestData();
    EXPECT_TRUE(PopupShown()) << "resetting always asks for a restart";
    EXPECT_EQ(service->resets, 1);
}

class CameraWidgetTest : public DevMenuTest {
protected:
    CameraUtilitiesView& AddWidget() {
        auto model = Menu().AddWidget(std::make_shared<CameraUtilitiesModel>());
        return *ViewOf(*model).GetComponent<CameraUtilitiesView>();
    }
};

TEST_F(CameraWidgetTest, KeepsItsControlsHiddenWithoutACamera) {
    WriteAsset("StaticCameraPresetsStorage.json", R"({"cameraPresets": []})");
    CameraUtilitiesView& view = AddWidget();
    // With neither a camera nor a preset to offer, the dropdowns and the size slider are hidden,
    // not shown empty.
    view.EnumerateCameras();
    EXPECT_FALSE(view.cameraDropdown->Owner().ActiveSelf());
    EXPECT_FALSE(view.cameraSizeSlider->Owner().ActiveSelf());
    EXPECT_FALSE(view.presetsDropdown->Owner().ActiveSelf());
}

TEST_F(CameraWidgetTest, ZoomsAndMovesTheChosenCameraAndAppliesPresets) {
    // The alias is empty, so the list shows a numbered name, "Preset #1". The preset is not
    // orthographic, which decides where its size of 40 goes.
    WriteAsset("StaticCameraPresetsStorage.json", R"({"cameraPresets": [
        {"position": [1, 2, -5], "isOrthographic": false, "cameraSize": 40, "alias": ""}]})");
    SceneObject& object =
        Spawn(R"({"name": "Eye", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 4}}})");
    auto& camera = object.RequireComponent<Camera>();
    CameraUtilitiesView& view = AddWidget();
    view.EnumerateCameras();
    EXPECT_THAT(view.cameraDropdown->Options(), ElementsAre("Eye(Clone)"));
    EXPECT_EQ(view.cameraSizeLabel->text, "4.0");
    EXPECT_EQ(camera.orthographicSize, 4) << "choosing a camera leaves its size";
    EXPECT_THAT(view.presetsDropdown->Options(), ElementsAre("Preset #1"));
    view.cameraSizeSlider->SetValue(7.25f);
    EXPECT_EQ(camera.orthographicSize, 7.25f);
    // 7.25 lies exactly halfway between 7.2 and 7.3, and the label shows the even digit. The
    // camera itself gets the full 7.25.
    EXPECT_EQ(view.cameraSizeLabel->text, "7.2");
    // The distance counts from where the camera stood when it was chosen: 2 moves z from -10 to
    // -8, and 0 brings it back to -10. Successive values do not add up.
    view.cameraDistanceSlider->SetValue(2);
    EXPECT_EQ(object.GetTransform().Position(), Vec3(0, 0, -8));
    view.cameraDistanceSlider->SetValue(0);
    EXPECT_EQ(object.GetTransform().Position(), Vec3(0, 0, -10));

    view.ApplySelectedPreset();
    EXPECT_FALSE(camera.orthographic);
    // For a perspective camera the preset's size is used as the field of view.
    EXPECT_EQ(camera.fieldOfView, 40);
    EXPECT_EQ(object.GetTransform().Position(), Vec3(1, 2, -5));

    Destroy(object);
    RunFrames();
    // The chosen camera is gone by now. There is nothing to compare; the test passes if both calls
    // return without throwing.
    view.cameraSizeSlider->SetValue(3);
    view.ApplySelectedPreset();
}

} // namespace
} // namespace yard
