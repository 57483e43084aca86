/*
 * Builds the context menu itself from small templates, with nothing selected, and checks its
 * commands, buttons, size and place. The builder gets one object for its three ports: through it
 * the command list comes in, the popup is created, and the windows and reports go out to be
 * compared. The canvas has to exist before a menu is built, since an instance without a parent is
 * put under it.
 */
#include <gtest/gtest.h>

#include "catalogue/ContextMenuData.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/context_menu/ContextMenuBuilder.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"
#include "world/ports/IConfigs.h"
#include "world/ports/ISandboxAnalytics.h"
#include "world/ports/ISandboxUi.h"

namespace yard {

namespace {

class MenuPopup final : public IContextMenuPopup {
public:
    explicit MenuPopup(SceneObject& instance) : _instance(&instance) {}

    PopupType Type() const override { return PopupType::ContextMenu; }
    // The Ref empties when the instance is destroyed, so the popup then answers null instead of
    // pointing at a dead object.
    Transform* PopupTransform() const override { return _instance ? &_instance->GetTransform() : nullptr; }
    void Show() override {}
    // Only noted: the instance stays in the scene, and a test can tell that hiding was asked for.
    void Hide() override { hidden = true; }
    // This path and the one in Content must match the child names in the popup template that the
    // fixture writes.
    RectTransform& ScrollArea() const override {
        return RectTransform::Of(Required(_instance->GetTransform().Find("Scroll")).Owner());
    }
    Transform& Content() const override { return Required(_instance->GetTransform().Find("Scroll/Content")); }

    bool hidden = false;

private:
    Ref<SceneObject> _instance;
};

class MenuPorts final : public IConfigs, public ISandboxUi, public ISandboxAnalytics {
public:
    // Throws, so that a builder that came to need the items would fail at once.
    const MenuItemsConfig& GetMenuItemsConfig() const override { throw std::logic_error("not used"); }
    const ContextMenuData& GetContextMenuData() const override {
        return *Resources::Load<ContextMenuData>("Configs/UiConfigs/ContextMenuData");
    }

    SceneObject& InstantiateTemplate(std::string_view path, Vec3 position, Transform* parent) override {
        return Instantiate(Resources::LoadTemplate(path), position, 0, parent ? parent : &canvas->GetTransform());
    }
    std::shared_ptr<IContextMenuPopup> CreateContextMenuPopup(SceneObject& instance) override {
        // Kept as well as returned, so that tests can look into the same popup that the builder
        // receives.
        popup = std::make_shared<MenuPopup>(instance);
        return popup;
    }
    void ShowSaveObjectWindow() override { windows.emplace_back("save"); }
    void ShowCannotSaveWindow() override { windows.emplace_back("cannot save"); }

    void SendBuddyDestroyed() override {}
    void SendGameValuesChanged(std::string_view, ResourceType, int, int) override {}
    void SendGameToolInstantiated(std::string_view) override {}
    void SendContextCommandCalled(std::string_view name) override { commands.emplace_back(name); }
    void SendCustomObjectSaved(int, int) override {}

    Ref<SceneObject> canvas;
    std::shared_ptr<MenuPopup> popup;
    std::vector<std::string> windows;
    std::vector<std::string> commands;
};

class ContextMenu : public EngineTest {
protected:
    void SetUp() override {
        // The template heights, 520 for the panel and 100 for the list, differ from the 380 that
        // three commands need, so a size left untouched is noticed.
        WriteAsset("Prefabs/Ui/Popups/ContextMenuPopup.json", R"({
            "components": {"RectTransform": {"size": [400, 520]}, "Image": {}},
            "children": [{"name": "Scroll", "components": {"RectTransform": {"size": [400, 100]}},
                          "children": [{"name": "Content", "components": {"RectTransform": {}}}]}]})");
        WriteAsset("Prefabs/Ui/Popups/ActionCommandSlot.json", R"({
            "components": {"RectTransform": {"size": [120, 120]}, "Image": {}, "Button": {}}})");
        ports.canvas = &Spawn(R"({"layer": "UI", "components": {"Canvas": {}, "CanvasScaler": {}}})");
        RunFrames();
    }

    MenuPorts ports;
    ContextMenuBuilder builder{ports, ports, ports};
};

TEST_F(ContextMenu, AnEmptySelectionStillOffersTheDefaultsInListOrder) {
    const std::vector<ContextCommand> commands = builder.CollectCommands();
    // The empty selection is logged but does not end the collecting.
    EXPECT_TRUE(Logged("Attempt to receive context menu on empty selection."));
    std::vector<std::string> names;
    for (const ContextCommand& command : commands) names.push_back(command.contextData.commandName);
    EXPECT_EQ(names, (std::vector<std::string>{"Delete", "Save", "Resize"}));
}

TEST_F(ContextMenu, EachCommandIsAButtonThatRunsItHidesTheMenuAndReportsIt) {
    const std::shared_ptr<IPopup> popup = builder.BuildContextMenu();
    ASSERT_EQ(popup, ports.popup);
    RunFrames();

    const auto buttons = ports.popup->Content().Owner().GetComponentsInChildren<Button>();
    ASSERT_EQ(buttons.size(), 3u);
    const ContextMenuData& data = ports.GetContextMenuData();
    EXPECT_EQ(buttons[1]->Owner().GetComponent<Image>()->sprite, data.Single("Save").spriteDefault);
    EXPECT_EQ(buttons[1]->pressedSprite, data.Single("Save").spriteDown);
    // 3 × 120 + 20
    EXPECT_EQ(ports.popup->ScrollArea().Size().y, 380);

    // Index 1 is Save, second in the list order. One click has to do three things: hide the menu,
    // run the command and report its name.
    buttons[1]->Click();
    EXPECT_TRUE(ports.popup->hidden);
    EXPECT_EQ(ports.windows, std::vector<std::string>{"save"});
    EXPECT_EQ(ports.commands, std::vector<std::string>{"Save"});
}

TEST_F(ContextMenu, TheMenuStaysInsideTheScreenNearItsEdge) {
    const Vec2 nearRightEdge(static_cast<float>(Screen::Width()) - 5, static_cast<float>(Screen::Height()) / 2);
    // The builder is told no position and opens at the last touch. A frame runs between press and
    // lift so that each is taken in by itself.
    PressFinger(nearRightEdge);
    RunFrames();
    LiftFinger();
    RunFrames();

    builder.BuildContextMenu();
    RunFrames();
    const Rect panel = RectTransform::Of(Required(ports.popup->PopupTransform()).Owner()).ScreenRect();
    const Rect screen = RectTransform::Of(*ports.canvas).ScreenRect();
    // The finger is 5 pixels from the edge, so a panel centred on it would stick out. It is moved
    // left until the edges meet; at half height there is room, so y stays at the finger.
    EXPECT_NEAR(panel.Max().x, screen.Max().x, 0.5f);
    EXPECT_NEAR(panel.Center().y, nearRightEdge.y, 0.5f);
    // The panel is kept on the screen by the size of its list, not by the template's.
    EXPECT_NEAR(panel.Size().y, ports.popup->ScrollArea().ScreenRect().Size().y, 0.5f);
}

} // namespace

} // namespace yard
