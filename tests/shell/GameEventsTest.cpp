/*
 * Checks the play times and milestones that the game reports to analytics. The tests drive the
 * game by script, call the map or analytics manager directly, and read the recorded events as
 * pairs of name and parameter value through Sent, which first runs two frames.
 */
#include <gmock/gmock.h>

#include "shell/RecordedEvents.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/maps/MapManager.h"
#include "support/game/GameTest.h"

namespace yard {

namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

class GameEventsTest : public GameTest {
protected:
    /// The main menu shows, and Play has not been pressed.
    void SetUp() override { Play("boot veteran nowait\n wait 5"); }

    std::vector<std::pair<std::string, std::string>> Sent(const std::vector<std::string>& names,
                                                          const std::string& parameter) {
        Play("frames 2");
        return RecordedEvents(names, parameter);
    }
};

TEST_F(GameEventsTest, AMapChangeBeforeAnyPlayReportsAMicrosessionOfNoTime) {
    // An hour in the main menu is not play, so the time is 0 and no session ends.
    Play("clock add 3600");
    Get<MapManager>().ChangeMap(std::string("Pool"));
    EXPECT_THAT(Sent({"game_microsession_ended", "game_session_ended"}, "play_time"),
                ElementsAre(Pair("game_microsession_ended", "0")));

    // Makes 60 seconds of play. Choosing the map already shown must not end the session or restart
    // its time: 65 more seconds give 125.
    Play("press PlayButton\n wait 1\n clock add 59");
    Get<MapManager>().ChangeMap(std::string("Pool"));
    EXPECT_EQ(Sent({"game_session_ended"}, "play_time").size(), 0u) << "the map shown already";

    Play("clock add 65");
    Get<MapManager>().ChangeMap(std::string("Lava Pit"));
    EXPECT_THAT(Sent({"game_session_ended"}, "play_time"), ElementsAre(Pair("game_session_ended", "125")));
}

TEST_F(GameEventsTest, DeathsOfARunReachTheirMilestones) {
    auto& analytics = Get<KelpAnalyticsManager>();
    // Deaths 1, 3 and 7 are milestones; the second sends nothing.
    for (int death = 0; death < 7; ++death) analytics.SendBuddyDestroyed();
    // Events are logged on worker threads, so they may arrive in any order.
    EXPECT_THAT(Sent({"matchcount1", "matchcount2", "matchcount3", "matchcount7"}, ""),
                UnorderedElementsAre(Pair("matchcount1", ""), Pair("matchcount3", ""), Pair("matchcount7", "")));
    // The seven are sent in one go, so 0 is expected whichever arrives first.
    EXPECT_EQ(Sent({"buddy_destroyed"}, "delta_time").front().second, "0");
}

} // namespace

} // namespace yard
