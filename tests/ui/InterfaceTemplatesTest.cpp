#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/UiRegistration.h"
#include "ui/framework/UiElementsConfig.h"

namespace yard {

namespace {

/// Interface units: the screen is this high whatever its pixels, unless it is narrower than 4:3, when it is this wide.
constexpr Vec2 kCanvasSize{1440, 1080};
/// 4:3, 16:9 and 21:9 wide, and a tall one.
constexpr std::pair<int, int> kScreens[] = {{1440, 1080}, {1920, 1080}, {2520, 1080}, {1080, 1728}};

float Unit() {
    return std::min(static_cast<float>(Screen::Width()) / kCanvasSize.x,
                    static_cast<float>(Screen::Height()) / kCanvasSize.y);
}
constexpr float kMinimumTouchTarget = 88;
/// A banner advert sits at the bottom centre, over whatever is there.
constexpr Vec2 kBannerSize{960, 150};

bool UnderTheBanner(const Rect& rect, float unit) {
    const Vec2 size = Screen::Size();
    const Vec2 banner = kBannerSize * unit;
    const float left = (size.x - banner.x) / 2;
    return rect.Max().x > left + 0.5f && rect.Min().x < left + banner.x - 0.5f && rect.Min().y < banner.y - 0.5f;
}

class InterfaceTemplatesTest : public EngineTest {
protected:
    InterfaceTemplatesTest() { RegisterUiTypes(TypeRegistry::Global()); }

    SceneObject& ShowMainScreen() {
        SceneObject& canvas = Instantiate(Resources::LoadTemplate("Prefabs/Widgets/Canvas"));
        SceneObject& screen = Instantiate(Resources::LoadTemplate("Prefabs/Ui/MainScreen"), &canvas.GetTransform());
        RunFrames(2);
        RebuildLayout(canvas);
        return screen;
    }
};

// A template with a field, type or path that does not exist fails to load.
TEST_F(InterfaceTemplatesTest, EveryInterfaceTemplateLoads) {
    for (const std::string& path : Resources::List("Prefabs/Ui", ".json")) {
        if (path == "Prefabs/Ui/Root") continue; // it carries a component of the sandbox
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(Resources::LoadTemplate(path));
    }
}

// Each window has a canvas of its own; all but the invisible loot box fade.
TEST_F(InterfaceTemplatesTest, EveryConfiguredWindowHasItsCanvas) {
    const auto config = Resources::Load<UiElementsConfig>("Configs/UiConfigs/UiElementsConfig");
    EXPECT_EQ(config->windowConfigs.size(), 15u);
    for (const UiElementsConfig::WindowConfig& window : config->windowConfigs) {
        SCOPED_TRACE(EnumName(window.uiType));
        ASSERT_TRUE(window.elementTemplate);
        EXPECT_TRUE(window.elementTemplate->GetComponent<Canvas>());
        EXPECT_EQ(window.elementTemplate->GetComponent<CanvasGroup>() != nullptr,
                  window.uiType != UiWindowType::LootBoxWindow);
    }
}

// What the main menu and the catalogue offer lies on the screen and is large enough for a finger, on every shape.
TEST_F(InterfaceTemplatesTest, ControlsFitTheScreenAndAFinger) {
    for (const auto& [width, height] : kScreens) {
        Display::Resize(width, height);
        SceneObject& screen = ShowMainScreen();
        const float unit = Unit();
        const Vec2 size = Screen::Size();
        std::vector<std::pair<std::string, Rect>> placed;
        for (const char* panel : {"MainMenuPanel", "LeftPanel/HorizontalGroup/Side", "RightPanel/VerticalGroup/Column",
                                  "CurrencyPanel", "ExtraPanel/VerticalGroup"}) {
            Transform* found = screen.GetTransform().Find(panel);
            ASSERT_TRUE(found) << panel;
            SceneObject* root = &found->Owner();
            for (Button* button : root->GetComponentsInChildren<Button>()) {
                SCOPED_TRACE(testing::Message() << width << "x" << height << " " << button->Owner().Name());
                const Rect rect = button->GetRect().ScreenRect();
                EXPECT_GE(std::min(rect.width, rect.height), kMinimumTouchTarget * unit - 0.5f);
                const Vec2 low = rect.Min(), high = rect.Max();
                EXPECT_TRUE(low.x >= -0.5f && low.y >= -0.5f && high.x <= size.x + 0.5f && high.y <= size.y + 0.5f)
                    << rect.Min().x << "," << rect.Min().y << " " << rect.Max().x << "," << rect.Max().y;
                EXPECT_FALSE(UnderTheBanner(rect, unit)) << rect.Min().x << "," << rect.Min().y;
                // The sandbox's panels show together; the main menu shows alone.
                if (std::string_view(panel) == "MainMenuPanel") continue;
                for (const auto& [other, otherRect] : placed) {
                    if (other == panel) continue;
                    const Vec2 overlap = glm::min(high, otherRect.Max()) - glm::max(low, otherRect.Min());
                    EXPECT_FALSE(overlap.x > 0.5f && overlap.y > 0.5f) << "overlaps one of " << other;
                }
            }
            if (std::string_view(panel) == "MainMenuPanel") continue;
            for (Button* button : root->GetComponentsInChildren<Button>()) {
                placed.emplace_back(panel, button->GetRect().ScreenRect());
            }
        }
        Destroy(&screen.GetTransform().Parent()->Owner());
        RunFrames();
    }
}

// A balance of six figures, and the five spaces before it that leave room for the icon, reads right of its icon
// and inside its pill, on every shape.
TEST_F(InterfaceTemplatesTest, BalancesReadBesideTheirIcons) {
    for (const auto& [width, height] : kScreens) {
        Display::Resize(width, height);
        SceneObject& screen = ShowMainScreen();
        for (const std::string balance : {"Gems", "Coins", "Tickets"}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << " " << balance);
            Transform& pill = Required(screen.GetTransform().Find("CurrencyPanel/HorizontalGroup/" + balance));
            pill.Owner().SetActive(true);
            Label& label = Required(Required(pill.Find(balance + "Count")).Owner().GetComponent<Label>());
            label.text = "     999 999";
            RunFrames();
            RebuildLayout(Required(screen.GetTransform().Parent()).Owner());
            const auto& glyphs = label.Layout().Glyphs();
            const auto figure =
                std::ranges::find_if(glyphs, [](const PlacedGlyph& glyph) { return glyph.character != ' '; });
            ASSERT_NE(figure, glyphs.end());
            const float textLeft = label.GetTransform().TransformPoint(figure->position).x;
            const float textRight =
                label.GetTransform().TransformPoint(glyphs.back().position + Vec2(glyphs.back().advance, 0)).x;
            const Rect icon = Required(Required(pill.Find("Icon")).Owner().GetComponent<RectTransform>()).ScreenRect();
            const Rect room = Required(pill.Owner().GetComponent<RectTransform>()).ScreenRect();
            EXPECT_GE(textLeft, icon.Max().x - 0.5f);
            EXPECT_LE(textRight, room.Max().x + 0.5f);
        }
        Destroy(&screen.GetTransform().Parent()->Owner());
        RunFrames();
    }
}

// Every window's buttons stay clear of a banner, on every shape.
TEST_F(InterfaceTemplatesTest, WindowButtonsStayClearOfABanner) {
    const auto config = Resources::Load<UiElementsConfig>("Configs/UiConfigs/UiElementsConfig");
    for (const auto& [width, height] : kScreens) {
        Display::Resize(width, height);
        const float unit = Unit();
        for (const UiElementsConfig::WindowConfig& window : config->windowConfigs) {
            SceneObject& canvas = Instantiate(Resources::LoadTemplate("Prefabs/Widgets/Canvas"));
            Instantiate(*window.elementTemplate, &canvas.GetTransform());
            RunFrames(2);
            RebuildLayout(canvas);
            for (Button* button : canvas.GetComponentsInChildren<Button>()) {
                // A tap anywhere on the window leaves most of it uncovered.
                const Rect rect = button->GetRect().ScreenRect();
                if (rect.width >= Screen::Size().x && rect.height >= Screen::Size().y) continue;
                SCOPED_TRACE(testing::Message() << width << "x" << height << " " << EnumName(window.uiType) << " "
                                                << button->Owner().Name());
                EXPECT_FALSE(UnderTheBanner(rect, unit)) << rect.Min().x << "," << rect.Min().y;
            }
            Destroy(canvas);
            RunFrames();
        }
    }
}

} // namespace

} // namespace yard
