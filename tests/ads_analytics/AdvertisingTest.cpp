/*
 * Drives the advertising manager over the local mediation and checks what comes out: what is on
 * screen, what the callback is given and when the sound is muted. Tests call StartManager(), ask
 * for an advert through Show() and then run frames or seconds, since loading and display move on
 * with the engine. Failures, connectivity, the clock and the flags in data are changed between
 * those steps to force a certain path. The results of the latest Show() are read from answers,
 * while muted collects events over the whole test.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/ads/AdvertisingAbTestData.h"
#include "ads_analytics/ads/AdvertisingManager.h"
#include "ads_analytics/mediation/MaxAdvertisingServiceImplementor.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/net/Connectivity.h"
#include "framework/ioc/EventDispatcher.h"
#include "framework/ioc/FrameworkEvents.h"
#include "host/adverts/LocalAdMediation.h"
#include "platform/native/WuxApplicationStateRegister.h"

namespace yard {
namespace {

using testing::ElementsAre;
using Result = AdActionResultType;

class LevelInfo final : public IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() override { return false; }
    int CurrentPlayerLevel() override { return 1; }
};

// Joins both sets of defaults in one object. The fixture keeps a pointer to it, so a test can
// still change a flag after the manager was initialised.
struct AllFlags : DefaultAdvertisingTestData, DefaultInterstitialForGameStateTestData {};

class AdvertisingTest : public AdsTest {
protected:
    AdvertisingTest() {
        mutes = EventDispatcher::Subscribe<ChangeSoundStateEvent>(
            [this](const ChangeSoundStateEvent& event) { muted.push_back(event.IsMuted()); });
    }

    // The cast is unchecked and relies on the local mediation being the current one in these
    // tests.
    LocalAdMediation& Mediation() { return static_cast<LocalAdMediation&>(IAdMediation::Current()); }

    /// Starts the manager over the mediation, and lets the first adverts load.
    void StartManager() {
        service = std::make_shared<MaxAdvertisingServiceImplementor>();
        service->SetUserConsent(true);
        manager->Initialize({service}, std::make_shared<LevelInfo>(), {data}, {}, {});
        RunFrames(3);
    }

    // Returns a copy of the results that came during the call itself, which is enough to check an
    // immediate refusal. Later results reach the test through answers. Each callback owns its own
    // vector, so a late result of an earlier advert cannot end up among those of a newer one.
    std::vector<Result> Show(AdModule module, const std::string& placement) {
        auto results = std::make_shared<std::vector<Result>>();
        manager->TryShowAdByModule(module, placement, [results](Result result) { results->push_back(result); });
        answers = results;
        return *results;
    }

    std::shared_ptr<AllFlags> data = std::make_shared<AllFlags>();
    std::shared_ptr<AdvertisingManager> manager = std::make_shared<AdvertisingManager>();
    std::shared_ptr<MaxAdvertisingServiceImplementor> service;
    // Null until the first Show(), and pointed at a fresh vector by each further one.
    std::shared_ptr<std::vector<Result>> answers;
    std::vector<bool> muted;
    // Declared after muted and so destroyed before it, while the vector that the handler writes to
    // still exists.
    SubscriptionToken mutes;
};

TEST_F(AdvertisingTest, ARewardedAdvertRunsItsCourseAndPaysThroughTheChain) {
    StartManager();
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "BuddyRecover"));
    Time::SetScale(0); // Paused: the advert runs on real time.
    Show(AdModule::RewardedVideo, "BuddyRecover");
    RunFrames(2);
    EXPECT_TRUE(Mediation().IsShowingFullScreen());
    EXPECT_FALSE(Mediation().IsShowingBanner());
    EXPECT_TRUE(manager->IsFullScreenAdShowing());
    EXPECT_THAT(muted, ElementsAre(true));

    // The half second is a margin over the advert's length, so the advert ends by itself. That
    // gives Success, where closing it by hand in the next test gives Skip.
    RunSeconds(Mediation().settings.advertSeconds + 0.5f);
    EXPECT_THAT(*answers, ElementsAre(Result::Success));
    // The list is cumulative: true is the mute from the start of the advert, false the unmute at
    // its end.
    EXPECT_THAT(muted, ElementsAre(true, false));
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
    // The banner comes back and the next advert is there within a frame.
    RunFrames(2);
    EXPECT_TRUE(Mediation().IsShowingBanner());
    EXPECT_TRUE(manager->IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "BuddyRecover"));
}

TEST_F(AdvertisingTest, AnAdvertClosedEarlySkipsAndAFailedDisplayErrsOnce) {
    StartManager();
    Show(AdModule::RewardedVideo, "BuyItem");
    RunFrames(2);
    Mediation().CloseFullScreen();
    // No frame is run after closing, so the answer and the unmute must both come from within
    // CloseFullScreen().
    EXPECT_THAT(*answers, ElementsAre(Result::Skip));
    EXPECT_THAT(muted, ElementsAre(true, false));

    // The next advert gets its frames to load before the failure is switched on, so that it is the
    // display that fails.
    RunFrames(2);
    Mediation().settings.failure = MediationStandInSettings::Failure::DisplayFailure;
    Show(AdModule::RewardedVideo, "BuyItem");
    RunFrames(2);
    // Exactly one element is expected: a failed display must not be answered a second time, and it
    // must not leave the manager believing that an advert is showing.
    EXPECT_THAT(*answers, ElementsAre(Result::Error));
    EXPECT_FALSE(manager->IsFullScreenAdShowing());

    Mediation().settings.failure = MediationStandInSettings::Failure::None;
    RunFrames(2);
    // A failed display must not block later ones, so a third advert has to reach the screen.
    Show(AdModule::RewardedVideo, "BuyItem");
    RunFrames(2);
    EXPECT_TRUE(Mediation().IsShowingFullScreen());
}

TEST_F(AdvertisingTest, WithoutFillLoadsRetryWithAGrowingPauseAndRequestsAreRefused) {
    // Set before StartManager(), so that the very first loads already find no fill.
    Mediation().settings.failure = MediationStandInSettings::Failure::NoFill;
    StartManager();
    std::vector<float> retries;
    float last = Time::Now();
    Mediation().Events(AdFormat::Rewarded).loadFailed += [&](const MediatedAd&, const MediationError&) {
        // Takes the time since the previous failure. Rounding to whole seconds hides the few
        // frames between a pause running out and the next failure being reported.
        retries.push_back(std::round(Time::Now() - last));
        last = Time::Now();
    };
    // The pauses of 2, 4 and 8 seconds add up to 14, and the extra second leaves room for the
    // third failure to arrive.
    RunSeconds(2 + 4 + 8 + 1);
    EXPECT_THAT(retries, ElementsAre(2, 4, 8));

    Connectivity::Override(NetworkKind::None);
    // The reason depends on the network: without one the refusal is NoInternet, while with a
    // network but no loaded advert it is NotAvailable.
    EXPECT_THAT(Show(AdModule::RewardedVideo, "BuddyRecover"), ElementsAre(Result::NoInternet));
    Connectivity::Override(NetworkKind::Local);
    RunFrames(1);
    EXPECT_THAT(Show(AdModule::RewardedVideo, "BuddyRecover"), ElementsAre(Result::NotAvailable));
    // The override is set through a static call and not on a fixture member, so the test lifts it
    // itself.
    Connectivity::Override(std::nullopt);
}

TEST_F(AdvertisingTest, InterstitialsWaitForTheDelayAfterAnyFullScreenAdvert) {
    StartManager();
    Show(AdModule::RewardedVideo, "BuddyRecover");
    RunFrames(2);
    Mediation().CloseFullScreen();
    RunFrames(2);
    // The advert shown before was a rewarded one, yet it holds back the interstitial: the delay
    // runs from any full-screen advert.
    EXPECT_THAT(Show(AdModule::Interstitial, "Default"), ElementsAre(Result::NotAvailable));

    // Moves the UTC clock forward by the whole delay without running the engine for that long. The
    // interstitial then shows, so the wait is measured on this clock and not by game time.
    SimulatedClock clock(Clock::UtcNow().AddSeconds(data->delayBetweenInterstitials));
    Show(AdModule::Interstitial, "Default");
    RunFrames(2);
    EXPECT_TRUE(Mediation().IsShowingFullScreen());
    Mediation().CloseFullScreen();
    EXPECT_THAT(*answers, ElementsAre(Result::Skip));
}

TEST_F(AdvertisingTest, ABannerShowsItselfOnceLoadedAndLocksStack) {
    StartManager();
    EXPECT_TRUE(Mediation().IsShowingBanner());
    EXPECT_EQ(Mediation().BannerWidth(), 320);
    EXPECT_EQ(Mediation().BannerParameters().at("should_stop_auto_refresh_on_ad_expand"), "true");

    // Locks under one name are counted: two locks make 2, the first unlock leaves 1 and the banner
    // stays hidden, the second leaves 0 and it returns.
    manager->LockAd(AdModule::Banner, "window");
    manager->LockAd(AdModule::Banner, "window");
    manager->UnlockAd(AdModule::Banner, "window");
    EXPECT_FALSE(Mediation().IsShowingBanner());
    manager->UnlockAd(AdModule::Banner, "window");
    EXPECT_TRUE(Mediation().IsShowingBanner());

    manager->TryHideAdByModule(AdModule::Banner);
    EXPECT_FALSE(Mediation().IsShowingBanner());
}

TEST_F(AdvertisingTest, ReturningFromTheBackgroundTriesTheBackgroundInterstitialOnTheNextFrame) {
    StartManager();
    data->isNeedShowInterstitialAfterBackground = false;
    // False stands for leaving the foreground and true for coming back. With the flag off, the
    // round trip must bring no advert.
    WuxApplicationStateRegister::ApplicationChangedState(false);
    WuxApplicationStateRegister::ApplicationChangedState(true);
    RunFrames(2);
    EXPECT_FALSE(Mediation().IsShowingFullScreen());

    // Changed on the shared data object after start-up, so the manager has to read the flag at the
    // time of the return.
    data->isNeedShowInterstitialAfterBackground = true;
    WuxApplicationStateRegister::ApplicationChangedState(false);
    WuxApplicationStateRegister::ApplicationChangedState(true);
    RunFrames(3);
    EXPECT_TRUE(Mediation().IsShowingFullScreen());
}

TEST_F(AdvertisingTest, IdleGameTimeBringsTheInactivityInterstitialAndPauseHoldsTheCount) {
    StartManager();
    manager->CreateInactivityTimer(nullptr);
    Time::SetScale(0);
    // Game time stands still at scale 0, so even five seconds more than the delay must not bring
    // the advert.
    RunSeconds(data->delayBetweenInactivityInterstitials + 5);
    EXPECT_FALSE(Mediation().IsShowingFullScreen());
    Time::SetScale(1);
    // Counts the full delay again at normal speed, with two seconds of margin for the advert to
    // appear.
    RunSeconds(data->delayBetweenInactivityInterstitials + 2);
    EXPECT_TRUE(Mediation().IsShowingFullScreen());
    Mediation().CloseFullScreen();
    RunFrames(2);
    // The advert must restart the count: after two frames it is below one second instead of near
    // the delay.
    EXPECT_LT(InactivityTimer::Instance()->InactivityTime(), 1);
}

} // namespace
} // namespace yard
