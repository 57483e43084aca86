/*
 * Checks where anchors and layout groups place elements, and that a frame redoes just the layout
 * that a change calls for. Elements are built from JSON and compared by their rectangles on the
 * screen, which is 1280 x 720 unless a test opens another, with y going up from the bottom edge.
 * Two small components hook into FitSelf, which the layout calls for each axis: one changes its
 * object in the middle of a pass, the other counts passes. A larger panel serves the tests that
 * compare a frame's work with a complete rebuild.
 */
#include "engine/widgets/Layout.h"

#include <functional>

#include "WidgetTest.h"
#include "engine/render/Display.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

namespace yard {
namespace {

using Rectangles = WidgetTest;
using Layouts = WidgetTest;

/// Has its object's width fitted to the content from the first time it is laid out.
class WidthFitterOnDemand final : public UiComponent {
public:
    static void Describe(TypeBuilder<WidthFitterOnDemand>& type) { type.Base<UiComponent>(); }

    void FitSelf(int axis) override {
        // Axis 0 is the width. The check for an existing fitter keeps later passes from adding
        // another.
        if (axis == 0 && !GetComponent<SizeFitter>())
            Owner().AddComponent<SizeFitter>([](SizeFitter& fitter) { fitter.width = true; });
    }
};

/// Counts the times that its object is laid out.
class LayoutCounter final : public UiComponent {
public:
    static void Describe(TypeBuilder<LayoutCounter>& type) { type.Base<UiComponent>(); }

    // One complete layout of the object adds 2, one for each axis.
    void FitSelf(int /*axis*/) override { ++times; }

    int times = 0;
};

TEST_F(Rectangles, AnchorsPlaceAnElementAndItsCopies) {
    // Margins run left, bottom, right, top: stretched with 1, 2, 3, 4 the width is 1280 - 1 - 3 =
    // 1276 and the height 720 - 2 - 4 = 714. In the last case the anchors span x from 320 to 640
    // and a size of 0 adds nothing to that; the pivot is the top left corner, placed 5 to the
    // right and 40 up, so the rectangle covers y from 10 to 40.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"size": [200, 100]})", {540, 310, 200, 100}},
        {R"({"anchor": "TopRight", "size": 100, "margin": [10, 20]})", {1170, 600, 100, 100}},
        {R"({"anchor": "Stretch", "margin": [1, 2, 3, 4]})", {1, 2, 1276, 714}},
        {R"({"anchor": "BottomEdge", "size": [0, 50], "margin": 10})", {10, 10, 1260, 50}},
        {R"({"anchorMin": [0.25, 0], "anchorMax": [0.5, 0], "pivot": [0, 1], "size": [0, 30], "position": [5, 40]})",
         {325, 10, 320, 30}},
    };
    for (const auto& [rect, expected] : cases) {
        SCOPED_TRACE(rect);
        SceneObject& canvas = Show(R"({"name": "A", "components": {"RectTransform": )" + rect + "}}");
        // A copy has to carry the anchoring with it, not just the position it had.
        Instantiate(Element("A"), &canvas.GetTransform());
        EXPECT_EQ(Area("A"), expected);
        EXPECT_EQ(Area("A(Clone)"), expected);
    }
}

TEST_F(Rectangles, AMovedTransformStaysAnchoredWhenTheScreenChanges) {
    Show(R"({"name": "A", "components": {"RectTransform": {"anchor": "Left", "size": 100}}})");
    Transform& transform = Element("A").GetTransform();
    // Local positions count from the middle of the canvas, so its left edge is at -640.
    EXPECT_EQ(transform.LocalPosition().x, -640);

    transform.SetLocalPosition(Vec2(-600, 0));
    // The move by hand became an offset of 40 from the left edge. On a screen 2000 wide the edge
    // is at -1000, and the element must follow it instead of staying at -600.
    Display::Open({.mode = DisplayMode::NoDraw, .width = 2000, .height = 720});
    RunFrames();
    EXPECT_EQ(Get<RectTransform>("A").AnchoredPosition(), Vec2(40, 0));
    EXPECT_EQ(Area("A").x, 40);
}

TEST_F(Rectangles, ACanvasIsScaledAsARootAndFillsItsParentOtherwise) {
    _canvas = Instantiate(Resources::LoadTemplate("Prefabs/Widgets/Canvas"));
    // The canvas keeps its own width of 1920 units and is scaled down to the 1280 pixels of the
    // screen.
    EXPECT_NEAR(_canvas->RequireComponent<RectTransform>().Size().x, 1920, 0.01f);

    SceneObject& inner = Instantiate(Resources::LoadTemplate("Prefabs/Widgets/Canvas"));
    inner.SetName("Inner");
    inner.GetTransform().SetParent(&_canvas->GetTransform(), false);
    Instantiate(Resources::LoadTemplate("Prefabs/Widgets/Icon"), Vec2(300, 200), 0, &inner.GetTransform());
    RunFrames();
    // Inside another canvas it must not be scaled a second time, so it covers exactly its parent.
    EXPECT_EQ(Area("Inner"), (Rect{0, 0, 1280, 720}));
    EXPECT_EQ(Area("Icon(Clone)").Center(), Vec2(300, 200));
}

TEST_F(Layouts, ARowSharesItsWidthAndFollowsChanges) {
    Show(R"({"name": "Row", "components": {"RectTransform": {"anchor": "BottomLeft", "size": [500, 100]},
                                           "RowLayout": {"padding": 10, "spacing": 5, "align": "Left"}},
             "children": [
        {"name": "Fixed", "components": {"RectTransform": {"size": [100, 40]}}},
        {"name": "Hidden", "active": false, "components": {"RectTransform": {"size": 100}}},
        {"name": "Free", "components": {"RectTransform": {"size": 10}, "LayoutElement": {"ignoreLayout": true}}},
        {"name": "Wish", "components": {"LayoutElement": {"minWidth": 20, "preferredWidth": 70, "growHeight": 1}}},
        {"name": "Rest", "components": {"LayoutElement": {"growWidth": 1, "minHeight": 20}}}]})");
    // Padding leaves 480 x 80. Fixed takes 100 and Wish its preferred 70; with two gaps of 5, Rest
    // grows into the remaining 300. Hidden and Free take neither room nor a gap, and Free stays in
    // the middle of the row by its own anchors.
    EXPECT_EQ(Area("Fixed"), (Rect{10, 30, 100, 40}));
    EXPECT_EQ(Area("Wish"), (Rect{115, 10, 70, 80}));
    EXPECT_EQ(Area("Rest"), (Rect{190, 40, 300, 20}));
    EXPECT_EQ(Area("Free"), (Rect{245, 45, 10, 10}));

    // Now 480 - 420 - 2 * 5 = 50 is left. Wish gives way from its preferred 70 towards its minimum
    // of 20, and Rest, which has no minimum width, gets nothing.
    Get<RectTransform>("Fixed").SetSizeDelta({420, 40});
    RebuildLayout(Element("Row"));
    EXPECT_EQ(Area("Wish").width, 50);
    EXPECT_EQ(Area("Rest").width, 0);
}

TEST_F(Layouts, NestedGroupsFitWrappedTextInOneFrameAndShrinkAgain) {
    Show(R"({"name": "Box", "components": {"RectTransform": {"anchor": "TopLeft", "size": [300, 0]},
                                           "ColumnLayout": {"padding": 10, "fill": true}, "SizeFitter": {"height": true}},
             "children": [{"name": "Group", "components": {"ColumnLayout": {"fill": true}},
                           "children": [{"name": "Text", "components": {"Label": {"text": "One"}}}]}]})");
    const float line = Area("Text").height;
    EXPECT_EQ(Area("Box").height, line + 20);

    Get<Label>("Text").text = "Far too many words for a single line";
    // A single frame has to do: the width must reach the text through both groups before its
    // wrapped height can travel back up to the box.
    RunFrames();
    EXPECT_GT(Area("Text").height, 1.9f * line);
    EXPECT_EQ(Area("Box").height, Area("Text").height + 20);

    Element("Group").SetActive(false);
    RunFrames();
    // With its one child inactive, the box shrinks to its padding, 10 above and 10 below.
    EXPECT_EQ(Area("Box").height, 20);
}

TEST_F(Layouts, ASizeSetByTheGameHoldsEvenAtZero) {
    Show(R"({"components": {"RowLayout": {}}, "children": [{"name": "Tabs", "components": {"ColumnLayout": {}},
             "children": [{"components": {"RectTransform": {"size": 90}}}]}]})");
    auto& tabs = Get<RectTransform>("Tabs");
    EXPECT_EQ(tabs.SizeDelta(), Vec2(90));
    // The group had fitted itself to its child of 90. Zero set from outside is a size like any
    // other and must not be taken as a sign to fit again.
    tabs.SetSizeDelta({0, tabs.SizeDelta().y});
    RunFrames();
    EXPECT_EQ(tabs.SizeDelta(), Vec2(0, 90));
}

TEST_F(Layouts, APartAddedWhileLayingOutTakesPartAtOnce) {
    TypeRegistry::Global().Add<WidthFitterOnDemand>();
    Show(R"({"name": "Text", "components": {"RectTransform": {"anchor": "TopLeft", "size": [10, 40]},
                                            "Label": {"text": "Several words"}}})");
    auto& rect = Get<RectTransform>("Text");
    // Measured before the fitter exists, as the width that the layout has to arrive at.
    const float wanted = Get<Label>("Text").MeasureContent(0)->preferred;
    // The rectangle starts 10 wide; unless the text wants clearly more, the comparison below would
    // prove little.
    ASSERT_GT(wanted, 20);

    Element("Text").AddComponent<WidthFitterOnDemand>();
    // The fitter is added during this very pass, and its width must already count at the end of
    // it, without a further frame.
    RebuildLayout(Element("Text"));
    EXPECT_EQ(rect.Size().x, wanted);
}

/// Rows, a grid, wrapped text and wishes inside a column that fits its height, across the top of the screen.
constexpr std::string_view kPanel = R"(
    {"name": "Panel", "components": {"RectTransform": {"anchor": "TopEdge", "size": [-100, 0]},
                                     "ColumnLayout": {"padding": 10, "spacing": 4, "fill": true},
                                     "SizeFitter": {"height": true}},
     "children": [
        {"name": "Title", "components": {"Label": {"text": "A title of some words", "size": 30}}},
        {"name": "Row", "components": {"RowLayout": {"spacing": 5, "align": "Center"},
                                       "LayoutElement": {"preferredHeight": 40}},
         "children": [
            {"name": "A", "components": {"RectTransform": {"size": [50, 30]}, "Image": {}}},
            {"name": "B", "components": {"LayoutElement": {"preferredWidth": 60}, "Image": {}}},
            {"name": "C", "active": false, "components": {"RectTransform": {"size": 40}, "Image": {}}}]},
        {"name": "Grid", "components": {"GridLayout": {"cellSize": [150, 20], "spacing": 10},
                                        "SizeFitter": {"height": true}},
         "children": [{"name": "G1", "components": {"Image": {}}}, {"name": "G2", "components": {"Image": {}}},
                      {"name": "G3", "components": {"Image": {}}}, {"name": "G4", "components": {"Image": {}}}]}]})";

/// Every rectangle on the canvas, on the screen.
std::vector<Rect> ScreenRects(const SceneObject& canvas) {
    // Lists compared with one another differ in length as well when an element comes or goes, so
    // that also counts as a change.
    std::vector<Rect> rects;
    for (const RectTransform* rect : canvas.GetComponentsInChildren<RectTransform>())
        rects.push_back(rect->ScreenRect());
    return rects;
}

TEST_F(Layouts, AFrameLaysOutEveryChangeAsAWholeLayoutWould) {
    struct Change {
        std::string_view name;
        std::function<void()> make;
        /// The layout puts back what the change moved.
        bool undone = false;
    };
    // Each entry touches another input of the layout. Wider cells, for example, alter the number
    // of rows: the panel offers 1280 - 100 - 20 = 1160, where four cells of 150 fit side by side,
    // but of those 300 wide only three (920 with gaps), so the fourth wraps and the panel grows.
    // The loop does not set the screen back, so the entry that narrows it comes last.
    const Change changes[] = {
        {"text", [this] { Get<Label>("Title").text = std::string(40, 'W') + " " + std::string(40, 'W'); }},
        {"font size", [this] { Get<Label>("Title").size = 60; }},
        {"activated", [this] { Element("C").SetActive(true); }},
        {"deactivated", [this] { Element("A").SetActive(false); }},
        {"wish", [this] { Get<LayoutElement>("B").preferredWidth = 200; }},
        {"wishes off", [this] { Get<LayoutElement>("Row").SetEnabled(false); }},
        {"spacing", [this] { Get<RowLayout>("Row").spacing = 30; }},
        {"padding",
         [this] {
             Get<ColumnLayout>("Panel").padding = Padding{20, 20, 20, 20};
         }},
        {"cells", [this] { Get<GridLayout>("Grid").cellSize = Vec2(300, 30); }},
        {"size", [this] { Get<RectTransform>("A").SetSizeDelta(Vec2(90, 30)); }},
        {"moved by hand", [this] { Element("A").GetTransform().SetLocalPosition(Vec2(-300, 0)); }, true},
        {"moved in the list", [this] { Element("A").GetTransform().SetSiblingIndex(2); }},
        {"added", [this] { Instantiate(Element("A"), &Element("Row").GetTransform()); }},
        {"destroyed", [this] { Destroy(Element("G4")); }},
        {"moved elsewhere", [this] { Element("B").GetTransform().SetParent(&Element("Grid").GetTransform()); }},
        {"screen", [] { Display::Open({.mode = DisplayMode::NoDraw, .width = 700, .height = 720}); }},
    };
    for (const auto& [name, change, undone] : changes) {
        SCOPED_TRACE(name);
        // Each change starts from a fresh panel, so that effects do not add up and names are not
        // found in the old one.
        if (_canvas) Destroy(*_canvas);
        Show(std::string(kPanel));
        RunFrames();
        const std::vector<Rect> before = ScreenRects(*_canvas);

        change();
        RunFrames();
        const std::vector<Rect> after = ScreenRects(*_canvas);
        // Guards the comparison below: a change without any effect would agree with a full rebuild
        // for no reason. Only the element moved by hand is expected back in its old place.
        EXPECT_EQ(after == before, undone);
        // Lays out everything anew. If a rectangle moves now, the frame before had missed part of
        // what the change affects.
        RebuildLayout(*_canvas);
        EXPECT_EQ(ScreenRects(*_canvas), after);
    }
}

TEST_F(Layouts, AStillInterfaceIsLeftAsItIs) {
    TypeRegistry::Global().Add<LayoutCounter>();
    Show(std::string(kPanel));
    auto& title = Element("Title").AddComponent<LayoutCounter>();
    auto& cell = Element("G1").AddComponent<LayoutCounter>();
    RunFrames(2);
    // Adding the counters causes a layout itself, so counting starts once that has settled.
    title.times = cell.times = 0;

    RunFrames(3);
    EXPECT_EQ(title.times + cell.times, 0);

    // Only what is above the change and what it moves is laid out again, for both axes.
    Get<Label>("Title").text = "Another title";
    RunFrames();
    // Two calls are one pass over both axes. The new title still fits on one line, so nothing
    // below it moves and the grid cell is left alone.
    EXPECT_EQ(title.times, 2);
    EXPECT_EQ(cell.times, 0);
}

TEST_F(Layouts, AGridWrapsItsCells) {
    Show(R"({"name": "Grid", "components": {"RectTransform": {"anchor": "TopLeft", "size": [210, 0]},
                                            "GridLayout": {"cellSize": [100, 50], "spacing": 10}, "SizeFitter": {"height": true}},
             "children": [{"name": "A", "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}},
                          {"name": "C", "components": {"Image": {}}}]})");
    // Two cells and a gap fill the width of 210 exactly, so B must still fit in the first row. C
    // starts the second one at 720 - 50 - 10 - 50 = 610, and the fitted height is 50 + 10 + 50 =
    // 110.
    EXPECT_EQ(Area("B"), (Rect{110, 670, 100, 50}));
    EXPECT_EQ(Area("C"), (Rect{0, 610, 100, 50}));
    EXPECT_EQ(Area("Grid").height, 110);
}

} // namespace
} // namespace yard
