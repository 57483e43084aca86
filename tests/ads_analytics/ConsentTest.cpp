/*
 * Starts the tracking manager and checks that start-up completes with the status undetermined and
 * no IDFA available.
 */
#include "ads_analytics/AdsTest.h"
#include "ads_analytics/consent/AtTrackingManager.h"
#include "framework/ioc/Services.h"

namespace yard {
namespace {

TEST_F(AdsTest, TrackingIsNotDeterminedAfterStartUp) {
    AtTrackingManager manager;
    std::vector<UserAuthorizationStatus> changes;
    // Added before InitializeService(), so that a notice given during start-up is counted too.
    AtTrackingManager::OnAuthorizationStatusChange() +=
        [&](UserAuthorizationStatus status) { changes.push_back(status); };
    bool completed = false;
    manager.InitializeService(
        Services::Container(), [&] { completed = true; }, [](auto&, auto) { ADD_FAILURE(); });
    RunFrames(2);
    EXPECT_TRUE(completed);
    EXPECT_EQ(manager.AuthorizationStatus(), UserAuthorizationStatus::NotDetermined);
    EXPECT_FALSE(manager.IsIDFAAvailable());
    // Listeners are told once, even though the status ends as NotDetermined.
    EXPECT_EQ(changes.size(), 1u);
}

} // namespace
} // namespace yard
