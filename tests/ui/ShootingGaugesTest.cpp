#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "interaction/camera/CameraController.h"
#include "shell/scene/SceneHierarchy.h"
#include "support/game/GameTest.h"
#include "ui/screen/ShootingBarPanel.h"

namespace yard {

namespace {

/// 4:3, 16:9 and 21:9.
constexpr std::string_view kScreens[] = {"1440x1080", "1920x1080", "2520x1080"};

/// Everything that it draws, its marks included.
Rect DrawnRect(SceneObject& widget) {
    Rect drawn = Required(widget.GetComponent<RectTransform>()).ScreenRect();
    for (const Image* image : widget.GetComponentsInChildren<Image>()) {
        const Rect rect = Required(image->Owner().GetComponent<RectTransform>()).ScreenRect();
        drawn = Rect::FromMinMax(glm::min(drawn.Min(), rect.Min()), glm::max(drawn.Max(), rect.Max()));
    }
    return drawn;
}

class ShootingGaugesTest : public GameTest {
protected:
    void SetUp() override { Play("boot veteran"); }

    static Transform& Placed(std::string_view element, std::string_view path) {
        return Required(Get<SceneHierarchy>().GetElement(element).GetTransform().Find(path));
    }
};

// While a pistol held beside a buddy fires at him, the spread bar and the activation gauge show where neither
// hides the buddy, the gun or the line between them, nor the ground where a shot buddy falls, on every landscape
// shape.
TEST_F(ShootingGaugesTest, TheGaugesLeaveTheTargetInSight) {
    for (std::string_view screen : kScreens) {
        SCOPED_TRACE(screen);
        Play(fmt::format(
            "resize {}\n clear\n spawn Character/Buddy 1.2 1.3\n spawn LightWeapon/Pistol -1 0.8 as Gun\n wait 0.3\n"
            "finger 0 down Gun\n finger 1 down world -0.5 0.8\n wait 0.3\n finger 1 move world 3.5 0.8 0.3\n wait 0.4",
            screen));
        const ShootingBarPanelView& bar = Required(Scenes::FindComponent<ShootingBarPanelView>());
        ASSERT_GT(Required(bar.canvasGroup.Get()).alpha, 0.9f) << "the spread bar shows while the fingers fire";
        const Rect barRect = DrawnRect(bar.self->Owner());
        const Rect gaugeRect = DrawnRect(Required(Scenes::FindObject("ActivationGauge")));

        const Camera& camera = Required(Required(Scenes::FindComponent<CameraController>()).GetComponent<Camera>());
        const Vec2 muzzle = camera.WorldToScreenPoint(Vec2(Placed("Objects", "Pistol(Clone)").Position()));
        std::vector<Vec2> inSight = {muzzle};
        for (const char* part : {"Buddy(Clone)/Head", "Buddy(Clone)/Chest", "Buddy(Clone)/Pelvis"}) {
            const Vec2 target = camera.WorldToScreenPoint(Vec2(Placed("Humans", part).Position()));
            for (float share = 0; share <= 1; share += 0.1f) inSight.push_back(glm::mix(muzzle, target, share));
        }
        // The yard from the ground up to a standing buddy's head, across the screen.
        const float head = Placed("Humans", "Buddy(Clone)/Head").Position().y;
        for (float across = 0; across <= 1; across += 0.05f) {
            const float x = camera.ViewportToWorldPoint(Vec2(across, 0)).x;
            for (float y = 0.05f; y <= head; y += 0.1f) inSight.push_back(camera.WorldToScreenPoint(Vec2(x, y)));
        }
        for (const Vec2& point : inSight) {
            EXPECT_FALSE(barRect.Contains(point)) << point.x << "," << point.y;
            EXPECT_FALSE(gaugeRect.Contains(point)) << point.x << "," << point.y;
        }
        Play("finger 1 up\n finger 0 up\n wait 0.5");
    }
}

} // namespace

} // namespace yard
