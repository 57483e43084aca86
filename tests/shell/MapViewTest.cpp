#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "interaction/camera/CameraController.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/MapsConfig.h"
#include "shell/scene/SceneHierarchy.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

/// 4:3, 16:9 and 21:9.
constexpr std::string_view kScreens[] = {"1440x1080", "1920x1080", "2520x1080"};

class MapViewTest : public GameTest {
protected:
    void SetUp() override { Play("boot veteran"); }

    static CameraController& Controller() { return Required(Scenes::FindComponent<CameraController>()); }
    static const Camera& View() { return Required(Controller().GetComponent<Camera>()); }
    static float LowestVisibleY() { return View().ScreenToWorldPoint(Vec2(0)).y; }

    /// From the top of the head to the soles.
    static float BuddyHeight() {
        Transform& buddy = Required(Get<SceneHierarchy>().GetElement("Humans").GetTransform().Find("Buddy(Clone)"));
        const auto bounds = [&](const char* part) {
            return Required(Required(buddy.Find(part)).Owner().GetComponent<SpriteRenderer>()).WorldBounds();
        };
        const float soles = std::min(bounds("LegFootLeft").Min().y, bounds("LegFootRight").Min().y);
        return bounds("Head").Max().y - soles;
    }
};

// On every map a new player's first buddy, dragged out where the view starts, stands about a third of the
// screen high, with the ground in sight; the same holds on every landscape shape.
TEST_F(MapViewTest, EachMapStartsWithABuddyAThirdOfTheScreenHigh) {
    for (std::string_view screen : kScreens) {
        Play(fmt::format("resize {}", screen));
        for (const MapsConfig::MapOffer& offer : Get<ConfigsStorage>().GetMapsConfig().mapOffers) {
            SCOPED_TRACE(fmt::format("{} on {}", offer.mapName, screen));
            Play(fmt::format("map \"{}\"\n frames 2", offer.mapName));
            const Vec2 look = Vec2(Controller().GetTransform().Position());
            Play(fmt::format("spawn Character/Buddy {} 1.3\n wait 3", look.x));
            const float viewHeight = View().orthographicSize * 2;
            EXPECT_NEAR(BuddyHeight() / viewHeight, 1.0f / 3, 0.06f);
            // The ground, at y 0, shows in the lower quarter of the screen, above the advert strip.
            const float ground = -LowestVisibleY() / viewHeight;
            EXPECT_GT(ground, 0.15f);
            EXPECT_LT(ground, 0.3f);
            Play("clear");
        }
    }
}

// However far a finger drags the yard upwards, or zooms out, the view reaches only a little below the ground, and the
// ground stays above the advert strip at the bottom of the screen.
TEST_F(MapViewTest, TheGroundStaysAboveTheAdvertStrip) {
    constexpr float kStripShare = 150.0f / 1080;
    const auto lowestSeen = [] { return View().ScreenToWorldPoint(Vec2(0, Screen::Height() * kStripShare)).y; };
    for (std::string_view screen : kScreens) {
        SCOPED_TRACE(screen);
        Play(fmt::format("resize {}\n camera 0 1.6 2.8", screen));
        for (const float size : {2.8f, 8.0f}) {
            SCOPED_TRACE(size);
            Play(fmt::format("camera 0 1.6 {}\n frames 2", size));
            for (int drag = 0; drag < 4; ++drag) Play("drag 900 700 900 80 0.2\n frames 2");
            EXPECT_NEAR(View().orthographicSize, size, 0.01f);
            EXPECT_LT(lowestSeen(), 0) << "the ground shows";
            EXPECT_GT(lowestSeen(), -1) << "and a little earth under it";
        }
    }
}

} // namespace

} // namespace yard
