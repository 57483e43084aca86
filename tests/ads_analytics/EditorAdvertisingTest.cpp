/*
 * Checks the simulated adverts in two ways. The banner's size and offset are plain arithmetic and
 * need no engine, so that test uses no fixture. The full-screen adverts run through the real
 * manager onto one shared canvas, where the time of closing decides the answer that the callback
 * gets.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "ads_analytics/ads/AdvertisingManager.h"
#include "ads_analytics/ads/EditorAdvertising.h"

namespace yard {
namespace {

using testing::ElementsAre;
using Banner = CustomBannerSettings;

class LevelTwo final : public IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() override { return false; }
    int CurrentPlayerLevel() override { return 2; }
};

TEST(EditorBannerTest, TheBannerIsScaledByTheDpiAndKeptClearOfTheNotch) {
    Banner settings;
    const Banner::Geometry bottom = settings.Place(Banner::Orientation::Portrait);
    // 320 x 50 at 463 dpi: 926 x 144.6875, rounded.
    EXPECT_EQ(bottom.size, Vec2(926, 145));
    EXPECT_EQ(bottom.anchor, Vec2(0.5f, 0));
    // The offset goes to the banner's centre: half the height, 72.5, plus 44 to clear the bottom
    // edge, 116.5 in all.
    EXPECT_EQ(bottom.offset, Vec2(0, 145 / 2.0f + 44));

    settings.position = Banner::BannerPosition::TopRight;
    settings.deviceDpi = Banner::DeviceDPI::Custom;
    // At 160 dpi the scale is 1, so the banner is 320 x 50 and its half sizes are 160 and 25.
    settings.customDpi = 160;
    EXPECT_EQ(settings.Place(Banner::Orientation::Portrait).offset, Vec2(-160, -25 - 63));
    // The 63 kept clear for the notch follows the side it is on: it lowers the banner in portrait,
    // moves it left to -223 here, and drops out in the other landscape, where the notch is not on
    // the banner's side.
    EXPECT_EQ(settings.Place(Banner::Orientation::LandscapeLeft).offset, Vec2(-160 - 63, -25));
    EXPECT_EQ(settings.Place(Banner::Orientation::LandscapeRight).offset, Vec2(-160, -25));
}

TEST_F(AdsTest, SimulatedInterstitialsCloseEarlyAsSkipAndByTheirKeyAsSuccess) {
    auto manager = std::make_shared<AdvertisingManager>();
    manager->Initialize({std::make_shared<EditorAdvertisingServiceImplementor>()}, std::make_shared<LevelTwo>(),
                        {std::make_shared<DefaultAdvertisingTestData>()}, {}, {});
    RunSeconds(1.5f);
    std::vector<AdActionResultType> results;
    const auto record = [&](AdActionResultType result) { results.push_back(result); };
    manager->TryShowAdByModule(AdModule::Interstitial, "Menu", record);
    AdvertisingEditorCanvas& canvas = AdvertisingEditorCanvas::Instance();
    EXPECT_FALSE(canvas.IsCloseButtonVisible());
    // An interstitial hides its close button at first; 5.5 seconds are enough for it to appear.
    RunSeconds(5.5f);
    EXPECT_TRUE(canvas.IsCloseButtonVisible());
    // Brings the advert to 15.5 seconds, after which the answer is Success. The rewarded advert
    // below is closed at once and gives Skip.
    RunSeconds(10);
    canvas.Close();
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(AdActionResultType::Success));

    RunSeconds(2.5f);
    manager->TryShowAdByModule(AdModule::RewardedVideo, "Shop", record);
    // Unlike the interstitial, a rewarded advert can be closed from the start.
    EXPECT_TRUE(canvas.IsCloseButtonVisible());
    canvas.Close();
    RunFrames(2);
    EXPECT_THAT(results, ElementsAre(AdActionResultType::Success, AdActionResultType::Skip));
}

} // namespace
} // namespace yard
