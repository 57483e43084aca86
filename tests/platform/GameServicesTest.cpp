/*
 * Exercises the game services through the static entry points of GpgsManager: sign-in,
 * achievements, leaderboards and saved progress. Answers come through callbacks while frames run,
 * so a test makes its call, runs frames and then compares what was collected. Tests that need a
 * signed-in player begin with SignIn, which also asks for the permissions. Relaunch starts a new
 * run of the app, which separates what was stored from what was only held in memory.
 */
#include "engine/core/Json.h"
#include "framework/helpers/Errors.h"
#include "host/runtime/HostProxy.h"
#include "host/runtime/HostRuntime.h"
#include "host/ui/HostDialogs.h"
#include "platform/PlatformTest.h"
#include "platform/game_services/GpgsManager.h"
#include "platform/game_services/NativeRecords.h"

namespace yard {
namespace {

using social::List;
using testing::ElementsAre;

constexpr const char* kBoard = "longest_throw";

class GameServicesTest : public PlatformTest {
protected:
    static ISocialGpgs& Social() { return GpgsManager::SocialGpgs(); }
    static ISavedGamesGpgs& Saves() { return GpgsManager::SavedGamesGpgs(); }

    // The callback holds this fixture and appends, so results keeps the answers in order of
    // arrival and a call that gave no answer leaves no entry.
    social::ResultCallback Note() {
        return [this](bool result) { results.push_back(result); };
    }

    // The frames in the middle let activation and initialization answer before the permissions are
    // requested. It has to be repeated after a Relaunch.
    void SignIn() {
        Social().Activate();
        Saves().Initialize();
        RunFrames();
        Social().RequestPermission(GooglePermission::DriveAppFolder, nullptr);
        Social().RequestPermission(GooglePermission::GamesLite, nullptr);
    }

    /// "rank:player" for each row, or "none".
    std::string Scores(LeaderboardType type, social::TimeScope scope, int rows) {
        // The callback writes to this local by reference, so the frames must run before the
        // return. A null list gives "none" and a list without rows gives "", which keeps the two
        // apart.
        std::string text;
        Social().LoadScores(kBoard, type, scope, rows, [&](const List<social::IScore>& scores) {
            if (!scores) text = "none";
            for (size_t i = 0; scores && i < scores->size(); ++i) {
                text += fmt::format("{}:{} ", (*scores)[i]->Rank(), (*scores)[i]->UserID());
            }
        });
        RunFrames();
        return text;
    }

    std::vector<bool> results;
};

// The profile is read in the sign-in callback, which the plug-in calls.
TEST_F(GameServicesTest, AProfileThatCannotBeReadIsLoggedAndThePlayerIsSignedInAllTheSame) {
    // The JSON breaks off before its value, so parsing must fail. The replacement has to be
    // defined before Authenticate, whose callback reads it.
    HostRuntime::OpenClass("com.quorkit.WuxSocialGPGS.WuxLocalUserGPGS")
        ->Define("WuxLocalUserGPGSGetCurrentPlayerJSON", [] { return std::string(R"({"displayName": )"); });
    GpgsManager::LocalUserGpgs().Authenticate(Note());
    RunFrames();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(GpgsManager::LocalUserGpgs().UserName(), "");
}

TEST_F(GameServicesTest, TheStoreChoosesBetweenServicesAndDummies) {
    EXPECT_FALSE(GpgsManager::IsGpgsAvailable());
    EXPECT_FALSE(GpgsManager::LocalUserGpgs().Authenticated());
    SignIn();
    EXPECT_EQ(GpgsManager::LocalUserGpgs().UserName(), "Yard Hand");
    EXPECT_EQ(social::ActivePlatform().get(), &Social());
    EXPECT_EQ(Social().GetServerAuthCode(), "");

    // A manager built for another store answers false at once, with no frame run, and its saves
    // return 0 even when the caller passes 5 as the default.
    const GpgsManager elsewhere(AndroidTarget::Amazon);
    elsewhere.localUserGpgs->Authenticate(Note());
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(elsewhere.savedGamesGpgs->GetInt("a", 5), 0);

    // The settings are written before the relaunch so that the new run reads them; the auth code,
    // empty until now, then has a value.
    WriteAsset("WuxGPGSSettings.json", R"({"isGpgsEnabled": true, "webClientId": "web"})");
    Relaunch();
    SignIn();
    EXPECT_TRUE(GpgsManager::IsGpgsAvailable());
    EXPECT_NE(Social().GetServerAuthCode(), "");
}

TEST_F(GameServicesTest, OnlyFullProgressUnlocksAnAchievement) {
    SignIn();
    std::vector<std::shared_ptr<social::IAchievement>> all;
    const auto load = [&] {
        Social().LoadAchievements([&](const List<social::IAchievement>& list) { all = list.value(); });
        RunFrames();
    };

    // 99.9 is not rounded up: the report answers false and the achievement stays locked.
    Social().ReportProgress("first_tumble", 99.9, Note());
    load();
    EXPECT_FALSE(all[0]->Completed());
    EXPECT_EQ(all[1]->PercentCompleted(), 75);
    EXPECT_THROW(all[1]->ReportProgress(nullptr), NotImplementedError);
    EXPECT_TRUE(all[2]->Hidden());

    // Progress set on the achievement itself counts once it is reported, and 100 is the value that
    // unlocks it. Loading again replaces the list, so the check below reads the stored state and
    // not this object.
    all[0]->SetPercentCompleted(100);
    all[0]->ReportProgress(Note());
    load();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_TRUE(all[0]->Completed());
    Social().ShowAchievementsUI();
    EXPECT_THAT(HostDialogs::Current().Front()->message, testing::HasSubstr("First Tumble: unlocked"));
}

TEST_F(GameServicesTest, ScoresComeAsOneRecordOrAList) {
    using enum LeaderboardType;
    using enum social::TimeScope;
    SignIn();
    // With no score reported yet the player's own record is absent, which gives a null list, while
    // the top list exists and merely has no rows.
    EXPECT_EQ(Scores(CurrentPlayer, AllTime, 0), "none");
    EXPECT_EQ(Scores(Top, Today, 0), "");

    Social().ReportScore(1000, kBoard, nullptr);
    // The lower score must not replace the 1000, so the player keeps rank 3 below.
    Social().ReportScore(5, kBoard, nullptr);
    EXPECT_EQ(Scores(CurrentPlayer, AllTime, 0), "3:local-player ");
    // The value 5 is cast to the enum to show that an unlisted time scope still returns rows.
    EXPECT_EQ(Scores(Top, static_cast<social::TimeScope>(5), 2), "1:Crowbar 2:Sprocket ");
    // Three rows centred on rank 3 are ranks 2 to 4, one neighbour on each side.
    EXPECT_EQ(Scores(Centered, AllTime, 3), "2:Sprocket 3:local-player 4:Wobble ");
    Social().ShowLeaderboardUI();
    EXPECT_THAT(HostDialogs::Current().Front()->message, testing::StartsWith("1. Crowbar: 9 200"));

    // 86400000 ms is 24 * 60 * 60 * 1000, one day after the epoch, hence 2 January 1970. The null
    // player and the absent score must not stop the read; the score becomes 0.
    const NativeScore record = NativeScore::Read(Json::parse(R"({"timestampMillis": 86400000, "playerId": null})"));
    EXPECT_EQ(record.Date(), DateTime(1970, 1, 2));
    EXPECT_THAT(record.ToString(), testing::StartsWith("[NativeScore] score=0, timestampMillis=86400000"));
}

TEST_F(GameServicesTest, ATopLeaderboardReportsOnlyAfterItsSecondAnswer) {
    SignIn();
    Social().ReportScore(1000, kBoard, nullptr);
    Social().SetLeaderboardConfiguration({LeaderboardType::Top, social::TimeScope::AllTime, 10});
    const auto board = Social().CreateLeaderboard();
    board->SetId(kBoard);

    // Loading takes two answers, one after the other. After the first run of frames the board
    // still counts as loading and the callback has not been called.
    Social().LoadScores(*board, Note());
    RunFrames();
    EXPECT_TRUE(Social().GetLoading(*board));
    EXPECT_TRUE(results.empty());
    RunFrames();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(board->Loading());
    EXPECT_EQ(board->Scores()->size(), 1u);
    EXPECT_EQ(board->LocalUserScore()->Value(), 1000);
}

TEST_F(GameServicesTest, ProgressOfEveryKindComesBackInTheNextRun) {
    const DateTime date(2024, 5, 6, 7, 8, 9, DateKind::Utc);
    SignIn();
    Saves().SetInt("coins", 5);
    Saves().SetFloat("volume", 0.3f);
    Saves().SetBool("muted", true);
    Saves().SetString("name", "12");
    // The last argument saves, and it stores the values set above as well. "unsaved" is set after
    // it and is lost in the relaunch.
    Saves().SetDateTime("seen", date, true);
    Saves().SetInt("unsaved", 1);

    Relaunch();
    SignIn();
    // The handler records IsLoaded from inside the event, where it is still false; it turns true
    // only after the handlers have run.
    Saves().OnProgressLoad += [this](bool loaded) { results = {loaded, Saves().IsLoaded()}; };
    Saves().LoadGameProgress();
    RunFrames();

    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_TRUE(Saves().IsLoaded());
    EXPECT_EQ(Saves().GetInt("coins"), 5);
    // A number can be read as text, but not the reverse: "name" holds the text "12", and GetInt
    // returns the default.
    EXPECT_EQ(Saves().GetString("coins", "?"), "5");
    EXPECT_EQ(Saves().GetFloat("volume"), 0.3f);
    EXPECT_TRUE(Saves().GetBool("muted"));
    EXPECT_EQ(Saves().GetInt("name", -1), -1);
    EXPECT_EQ(Saves().GetDateTime("seen", {}), date);
    EXPECT_FALSE(Saves().HasKey("unsaved"));

    Saves().DeleteGameProgress();
    Saves().LoadGameProgress();
    RunFrames();
    EXPECT_THAT(results, ElementsAre(false, false));
    EXPECT_FALSE(Saves().HasKey("coins"));
}

TEST_F(GameServicesTest, AFailedSaveFallsBackOnTheCloudCopy) {
    SignIn();
    Saves().SetInt("coins", 5, true);
    RunFrames();
    // Subscribed after the first save, so that its success is not among the results.
    Saves().OnProgressSaved += Note();
    const std::filesystem::path file = DataFolder() / "game_services.json";
    std::filesystem::remove(file);
    // A directory with something in it now has the file's name, so the next write cannot succeed.
    std::filesystem::create_directories(file / "in the way");

    Saves().SetInt("coins", 9, true);
    RunFrames(2);
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The 9 is dropped and the value saved earlier is back.
    EXPECT_EQ(Saves().GetInt("coins"), 5);

    Social().SignOut();
    Saves().Save();
    RunFrames();
    // The failed save and the save after signing out leave a single false between them.
    EXPECT_THAT(results, ElementsAre(false));
}

} // namespace
} // namespace yard
