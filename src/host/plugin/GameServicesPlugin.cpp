/*
 * Maps the plug-in's three game service classes onto one LocalGameServices, so a sign-in through
 * the user class also opens scores, achievements and saved games. Handlers do their work on the
 * store at once. Those that take or hold a proxy defer only the answer, through CallBackSoon, so
 * the game hears of it after its own call has returned; plain getters answer directly.
 */
#include "engine/core/PerRun.h"
#include "engine/io/Identity.h"
#include "host/plugin/LocalGameServices.h"
#include "host/plugin/PluginClasses.h"
#include "host/runtime/HostRuntime.h"
#include "host/ui/HostDialogs.h"

namespace yard {
namespace {

using Text = const std::string&;

// One store for the whole run: every handler has to come through here to see the same sign-in and
// permissions.
LocalGameServices& Store() {
    return PerRun<LocalGameServices>();
}

void ShowScreen(std::string title, std::string text) {
    HostDialog dialog{.title = std::move(title), .message = std::move(text), .isCancelable = true};
    // The choice has no action of its own, as nothing waits for this screen to be closed.
    dialog.buttons.front() = HostDialog::Choice{"Close"};
    HostDialogs::Current().Show(std::move(dialog));
}

void DefineAccount(HostObject& social) {
    const auto clientId = std::make_shared<HostText>();
    social.Define("WuxSocialGPGSInit", [clientId](HostText webClientId) { *clientId = std::move(webClientId); });
    // Needs both a client id from Init and a signed-in player, otherwise the text is empty. Each
    // successful call makes a new code.
    social.Define("WuxSocialGPGSGetServerAuthCode",
                  [clientId] { return *clientId && Store().IsSignedIn() ? NewGuid() : std::string(); });
    social.Define("WuxSocialGPGSSignOut", [] { Store().SignOut(); });
    social.Define("WuxSocialGPGSHasPermission", [](int permission) { return Store().HasPermission(permission); });
    social.Define("WuxSocialGPGSRequestPermission", [](int permission, HostProxyPtr proxy) {
        // The permission is granted before this call returns; only the news of it waits. It is
        // refused while nobody is signed in.
        CallBackSoon(proxy, {Store().GrantPermission(permission)});
    });
}

void DefineAchievementsAndScores(HostObject& social) {
    social.Define("WuxSocialGPGSUnlockAchievement",
                  [](Text id, HostProxyPtr proxy) { CallBackSoon(proxy, {Store().Unlock(id)}); });
    social.Define("WuxSocialGPGSLoadAchievements",
                  [](HostProxyPtr proxy) { CallBackSoon(proxy, {Store().Achievements()}); });
    social.Define("WuxSocialGPGSShowAchievementsUI", [] { ShowScreen("Achievements", Store().AchievementsSummary()); });
    // The plug-in passes the score before the board, the store takes them the other way round.
    social.Define("WuxSocialGPGSSubmitScore", [](int64_t score, Text board, HostProxyPtr proxy) {
        CallBackSoon(proxy, {Store().SubmitScore(board, score)});
    });
    social.Define("WuxSocialGPGSLoadScores", [](Text board, int type, int timeSpan, int rowCount, HostProxyPtr proxy) {
        CallBackSoon(proxy, {Store().Scores(board, type, timeSpan, rowCount)});
    });
    social.Define("WuxSocialGPGSShowLeaderboardUI", [] { ShowScreen("Leaderboard", Store().LeaderboardsSummary()); });
}

void DefineLocalUser(HostObject& user) {
    user.Define("WuxLocalUserGPGSAuthenticate", [](HostProxyPtr proxy) {
        // Signing in cannot fail here, and IsAuthenticated is already true before the callback
        // arrives.
        Store().SignIn();
        CallBackSoon(proxy, {true});
    });
    user.Define("WuxLocalUserGPGSIsAuthenticated", [] { return Store().IsSignedIn(); });
    user.Define("WuxLocalUserGPGSIsUnderage", [] { return false; });
    user.Define("WuxLocalUserGPGSGetCurrentPlayerJSON", [] { return Store().Player(); });
}

void DefineSavedGames(HostObject& savedGames) {
    struct Listeners {
        HostProxyPtr saved;
        HostProxyPtr loaded;
    };
    const auto listeners = std::make_shared<Listeners>();
    // Forgets both proxies, so it has to come before SetCallbacks; saves and loads after it would
    // otherwise go unanswered.
    savedGames.Define("WuxSavedGamesGPGSInit", [listeners] { *listeners = {}; });
    savedGames.Define("WuxSavedGamesGPGSSetCallbacks", [listeners](HostProxyPtr saved, HostProxyPtr loaded) {
        *listeners = {saved, loaded};
    });
    // The proxy is copied when the request is made, so an answer under way still reaches the old
    // listener if the callbacks are replaced meanwhile.
    savedGames.Define("WuxSavedGamesGPGSLoadGameProgress",
                      [listeners] { CallBackSoon(listeners->loaded, {Store().SavedGame()}); });
    savedGames.Define("WuxSavedGamesGPGSSaveGameProgress",
                      [listeners](Text text) { CallBackSoon(listeners->saved, {Store().SaveGame(text)}); });
    // Deleting is saving an empty text, which a later load returns. No listener is told.
    savedGames.Define("WuxSavedGamesGPGSDeleteGameProgress", [] { Store().SaveGame(""); });
}

} // namespace

void DefineGameServicesPlugin(HostRuntime& runtime) {
    HostObject& social = runtime.DefineClass("com.quorkit.WuxSocialGPGS.WuxSocialGPGS");
    DefineAccount(social);
    DefineAchievementsAndScores(social);
    DefineLocalUser(runtime.DefineClass("com.quorkit.WuxSocialGPGS.WuxLocalUserGPGS"));
    DefineSavedGames(runtime.DefineClass("com.quorkit.WuxSocialGPGS.WuxSavedGamesGPGS"));
}

} // namespace yard
