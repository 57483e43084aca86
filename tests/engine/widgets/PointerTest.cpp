/*
 * Drives the interface with simulated fingers, mouse and wheel, and checks which element gets the
 * input, when a button clicks and how a list scrolls. The tests share a fixture that builds either
 * one button or a list of ten rows on a fresh canvas, and all clicks from either go into one
 * counter. A test therefore shows its elements before it looks them up by name. Input fed in
 * directly takes effect over the frames that follow, so the mouse and wheel tests run some before
 * they check.
 */
#include "WidgetTest.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTrigger.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiEventSystem.h"

namespace yard {
namespace {

using ::testing::ElementsAre;

// The centre of the 1280 x 720 canvas, where the button and the list are hit. The second point
// lies near a corner, clear of both.
const Vec2 kMiddle(640, 360);
const Vec2 kNowhere(5, 5);

class Pointers : public WidgetTest {
protected:
    Button& ShowButton() {
        Show(R"({"name": "Ok", "extends": "Prefabs/Widgets/Button", "components": {"CanvasGroup": {}}})");
        Get<Button>("Ok").clicked += [this] { ++_clicks; };
        return Get<Button>("Ok");
    }

    /// A window 300 high around the middle of the screen, on ten buttons of 100.
    ScrollView& ShowList() {
        Show(R"({"name": "List", "extends": "Prefabs/Widgets/ScrollView",
                 "components": {"RectTransform": {"anchor": "Center", "size": 300}},
                 "children": [{"name": "Viewport", "children": [{"name": "Content", "components": {"ColumnLayout": {"spacing": 0}}}]}]})");
        // Ten rows of 100 without spacing make the content 1000 high, so a window of 300 can
        // scroll from 0 to 700. Unscrolled, the window spans 210 to 510 on the screen and its
        // second row, Row1, lies under the middle.
        for (int i = 0; i < 10; ++i) {
            SceneObject& row = Spawn(R"({"components": {"RectTransform": {"size": 100}, "Image": {}, "Button": {},
                                                        "PointerTrigger": {}}})",
                                     {&Element("Content").GetTransform()});
            row.SetName("Row" + std::to_string(i));
            row.RequireComponent<Button>().clicked += [this] { ++_clicks; };
        }
        RunFrames(2);
        return Get<ScrollView>("List");
    }

    // Zero at the top of the list, growing as the content moves up.
    float Scrolled() { return Get<RectTransform>("Content").AnchoredPosition().y; }

    int _clicks = 0;
};

TEST_F(Pointers, TheFrontmostVisibleElementIsHit) {
    // Each case puts a Front element over a full-size Back and names the one that the middle must
    // hit. The mirrored box would span x 660 to 710, but its scale of -1 turns it to 610 to 660,
    // over the middle. The rotated bar is 10 wide and stands from y 340 to 540, so it covers 360,
    // which it would miss lying flat. The margin of 999 reaches the middle, yet the clip cuts it
    // off unless the inner element has a canvas that sorts by itself.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Image": {"color": "#00000000"}})", "Front"},
        {R"("components": {"Label": {"text": "Words"}})", "Back"},
        {R"("components": {"Image": {}, "CanvasGroup": {"catchesPointer": false}})", "Back"},
        {R"("components": {"Image": {}, "Canvas": {"enabled": false}})", "Back"},
        {R"("components": {"Image": {}, "Canvas": {"overrideSorting": true, "sortingOrder": -1}})", "Back"},
        {R"("components": {"Image": {}}, "scale": [0, 1])", "Back"},
        {R"("components": {"RectTransform": {"pivot": 0, "size": 50, "position": [20, -20]}, "Image": {}}, "scale": [-1, 1])",
         "Front"},
        {R"("components": {"RectTransform": {"size": [200, 10], "position": [0, 80]}, "Image": {}}, "rotation": 90)",
         "Front"},
        {R"("components": {"RectTransform": {"anchor": "Left", "size": 10}, "ClipRect": {}},
            "children": [{"name": "Inner", "components": {"Image": {"hitMargin": 999}}}])",
         "Back"},
        {R"("components": {"RectTransform": {"anchor": "Left", "size": 10}, "ClipRect": {}},
            "children": [{"name": "Inner", "components": {"Image": {"hitMargin": 999}, "Canvas": {"overrideSorting": true}}}])",
         "Inner"},
    };
    for (const auto& [front, expected] : cases) {
        Show(R"({"name": "Back", "components": {"Image": {}}}, {"name": "Front", )" + front + "}");
        EXPECT_EQ(Required(UiEventSystem::ElementAt(kMiddle)).Name(), expected) << front;
        // Takes this case's elements out of the way of the next one. After the last case nothing
        // is left to hit, which the null check below relies on.
        _canvas->SetActive(false);
    }
    EXPECT_EQ(UiEventSystem::ElementAt(kMiddle), nullptr);
}

TEST_F(Pointers, AButtonClicksOnlyWhenUsableAndReleasedOverIt) {
    Button& button = ShowButton();
    PressFinger(kMiddle);
    EXPECT_EQ(Get<Image>("Ok").ShownSprite(), button.pressedSprite);
    LiftFinger();
    EXPECT_EQ(Get<Image>("Ok").ShownSprite(), Get<Image>("Ok").sprite);
    EXPECT_EQ(_clicks, 1);

    // Pressed on the button and released off it, then the other way round: neither is a click.
    DragFinger(kMiddle, kNowhere);
    DragFinger(kNowhere, kMiddle);
    PressFinger(kMiddle);
    // Releasing all input ends the press without a click, and the button must not stay pressed.
    InputFeed::ReleaseAll();
    RunFrames(2);
    EXPECT_FALSE(button.IsPressed());
    button.SetInteractable(false);
    Tap("Ok");
    button.SetInteractable(true);
    // The button's own flag is on again here, so the group alone must block the tap.
    Get<CanvasGroup>("Ok").interactable = false;
    Tap("Ok");
    EXPECT_EQ(_clicks, 1);
}

TEST_F(Pointers, TheMouseClicksOnADeviceWithoutTouch) {
    Input::SetMode(InputMode::Mouse);
    ShowButton();
    InputFeed::MouseMove(kMiddle);
    RunFrames(2);
    EXPECT_TRUE(UiEventSystem::IsPointerOverInterface());
    // Both the press and the release are fed before another frame runs, and must still add up to
    // one click.
    InputFeed::KeyDown(KeyCode::MouseLeft);
    InputFeed::KeyUp(KeyCode::MouseLeft);
    RunFrames(4);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(Pointers, FingersAreApartAndAPressElsewhereClearsTheSelection) {
    ShowButton();
    // Finger 0 rests on empty space throughout, so the click has to come from finger 1 alone.
    PressFinger(kNowhere, 0);
    PressFinger(kMiddle, 1);
    LiftFinger(1);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(UiEventSystem::IsPointerOverInterface(0));
    EXPECT_TRUE(UiEventSystem::IsPointerOverInterface(1)) << "still, in the frame of the lift";
    EXPECT_EQ(UiEventSystem::Selected(), &Element("Ok"));

    LiftFinger(0);
    EXPECT_FALSE(UiEventSystem::IsPointerOverInterface(1));
    TapAt(kNowhere);
    EXPECT_EQ(UiEventSystem::Selected(), nullptr);
}

TEST_F(Pointers, ADragStaysWithItsElementAndAddsUpToTheFingersTravel) {
    ShowList();
    auto& trigger = Get<PointerTrigger>("Row1");
    std::vector<std::string> events;
    Vec2 travel(0);
    trigger.entered += [&](const PointerEvent&) { events.push_back("enter"); };
    trigger.exited += [&](const PointerEvent&) { events.push_back("exit"); };
    trigger.dragBegan += [&](const PointerEvent&) { events.push_back("begin"); };
    trigger.dragEnded += [&](const PointerEvent&) { events.push_back("end"); };
    trigger.dragged += [&](const PointerEvent& event) { travel += event.delta; };

    // The finger leaves Row1 on its way, since the list reaches only 150 to each side. The exit
    // arrives in mid-drag, yet the end still goes to Row1.
    DragFinger(kMiddle, kMiddle + Vec2(400, 0), 100);
    EXPECT_THAT(events, ElementsAre("enter", "begin", "exit", "end"));
    // Only drag events are summed, so the travel made before the drag began must be contained in
    // them.
    EXPECT_NEAR(travel.x, 400, 0.01f);

    // An element that passes its drags on scrolls the list, and does not click although it stays under the finger.
    auto& list = Get<ScrollView>("List");
    trigger.dragBegan += {&list, &ScrollView::OnBeginDrag};
    trigger.dragged += {&list, &ScrollView::OnDrag};
    trigger.dragEnded += {&list, &ScrollView::OnEndDrag};
    DragFinger(kMiddle, kMiddle + Vec2(0, 100));
    EXPECT_GE(Scrolled(), 100);
    EXPECT_EQ(_clicks, 0);
}

TEST_F(Pointers, AListCoastsWhilePausedAndSpringsBackFromItsEnds) {
    ScrollView& list = ShowList();
    // With the time scale at zero, a coast or spring driven by scaled time would stand still.
    Time::SetScale(0);
    Vec2 reported(0);
    list.scrolled += [&](Vec2 position) { reported = position; };

    DragFinger(kMiddle, kMiddle + Vec2(0, 100));
    RunFrames(10);
    // The finger accounts for 100; the rest is coasting after the lift.
    EXPECT_GT(Scrolled(), 130);
    EXPECT_EQ(_clicks, 0);
    PressFinger(kMiddle);
    EXPECT_EQ(list.Velocity(), Vec2(0));
    LiftFinger();

    DragFinger(kMiddle, kMiddle + Vec2(0, 300), 3);
    RunSeconds(3);
    // The fling runs past the end and settles at 1000 - 300 = 700, where the reported position is
    // 0.
    EXPECT_NEAR(Scrolled(), 700, 0.01f);
    EXPECT_NEAR(reported.y, 0, 0.001f);

    list.ScrollToTop();
    DragFinger(kMiddle, kMiddle - Vec2(0, 200));
    // Pulled 200 beyond the top, the content follows by less than the finger, then springs back to
    // 0.
    EXPECT_THAT(Scrolled(), ::testing::AllOf(::testing::Lt(-10), ::testing::Gt(-120)));
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(Pointers, TheWheelScrollsAListEvenAfterItGrewFromNothing) {
    ScrollView& list = ShowList();
    // At zero scale the list has no area on the screen. Once it is back to full size, the wheel
    // must find it again.
    Element("List").GetTransform().SetLocalScale(Vec2(0));
    RunFrames(5);
    Element("List").GetTransform().SetLocalScale(Vec2(1));
    InputFeed::MouseMove(kMiddle);
    InputFeed::Wheel(-2);
    RunFrames(3);
    EXPECT_NEAR(Scrolled(), 2 * list.wheelStep, 0.01f);
}

TEST_F(Pointers, AnElementMayBeDestroyedInTheMiddleOfAGesture) {
    ShowList();
    // The handler destroys the whole canvas, the dragged row included, while the drag is being
    // delivered. The remaining steps and the lift then run without their element.
    Get<PointerTrigger>("Row1").dragged += [this](const PointerEvent&) { Destroy(*_canvas); };
    DragFinger(kMiddle, kNowhere);
    EXPECT_FALSE(_canvas);
    EXPECT_EQ(UiEventSystem::Selected(), nullptr);
}

} // namespace
} // namespace yard
