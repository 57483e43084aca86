/*
 * Offers the game a method for each happening it reports; those that implement ISandboxAnalytics
 * can be called without knowing this class. The methods share the private state: the start methods
 * set the ids and the map name, and later events read them. Call SendGameSessionStarted first and
 * SendGameMicrosessionStarted after it, and send each end before the next start replaces its id.
 */
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Subscription.h"
#include "shell/ads/CustomAdPlacementType.h"
#include "shell/analytics/AnalyticsEnums.h"
#include "shell/configs/TutorialTypes.h"
#include "ui/framework/UiTypes.h"
#include "world/ports/ISandboxAnalytics.h"

namespace yard {

/// The game's own analytics events. It keeps the ids of the play session (one map) and of the microsession (from
/// one clearing of the sandbox to the next), and forwards logged errors to the crash-report service.
class KelpAnalyticsManager final : public ISandboxAnalytics, public IDisposable {
public:
    /// How something was paid for; sent as its number.
    enum class BuyType { None = 0, Ad = 1, Coins = 2, Gems = 3, Tickets = 5, Time = 10, Daily = 11, LootBox = 12 };

    KelpAnalyticsManager();
    // Ends only the forwarding of logged errors; the Send methods don't use the subscription.
    void Dispose() override { _forwardingErrors.Dispose(); }

    void SendGameSessionStarted(std::string_view mapName);
    void SendGameSessionEnded();
    void SendGameMicrosessionStarted();
    void SendGameMicrosessionEnded();

    void SendSceneObjectInstantiated(std::string_view objectName, ItemType type);
    void SendGameToolInstantiated(std::string_view toolName) override;
    void SendGripCreated(std::string_view objectName);
    void SendContextCommandCalled(std::string_view commandName) override;
    void SendCustomObjectSaved(int objectsCount, int toolsCount) override;

    void SendBuddyDestroyed() override;
    void SendAllBuddiesDestroyed(std::string_view itemId);
    void SendAllBuddiesRestored(std::string_view itemId, BuddiesRestoredReason reason);

    void SendObjectBought(std::string_view objectName, int purchaseNumber, PriceType priceType);
    void SendObjectRewarded(std::string_view objectName, int purchaseNumber, RewardType rewardType);
    void SendGameValuesChanged(std::string_view placement, ResourceType type, int balance, int amount) override;
    void SendRewardedVideoShow(CustomAdPlacementType placement, std::string_view objectName);

    void SendWindowOpened(UiWindowType window, UiWindowType placement);
    void SendWindowClosed(UiWindowType window);
    void SendOutOfBuddyWindowOpened(std::string_view item);
    void SendOutOfBuddyWindowClosed(std::string_view item, OutOfWindowCloseReason reason);
    void SendBuyWindowOpened(std::string_view itemName);
    void SendBuyWindowClosed(std::string_view itemName, BuyWindowCloseReason reason);
    void SendTermsOfUseClicked(UiWindowType placement);

    void SendTutorialWindowOpen(TutorialPlacement placement, VideoTutorialType tutorial, int watchedCount);
    void SendTutorialStepCompleted(TutorialType tutorial, std::string_view stepId);

    /// The deaths of this run.
    int MatchesCount() const { return _matchesCount; }

private:
    // Called for each destroyed buddy, so one match is one destruction.
    void CountMatch();
    void SendUnlock(std::string_view objectName, int purchaseNumber, BuyType buyType);

    // Empty until the first start, which is how the end events come to report 0 seconds.
    std::optional<DateTime> _sessionStartTime;
    std::optional<DateTime> _microsessionStartTime;
    // A new session doesn't reset it, so the first gap in a session can reach back into the one
    // before.
    std::optional<DateTime> _lastBuddyDestructionTime;
    // Made from the start times, and empty until the matching start is sent.
    std::string _sessionId;
    std::string _microsessionId;
    std::string _mapName;
    // Begins at 0 with each manager, so the milestones can be sent again on the next run.
    int _matchesCount = 0;
    Subscription _forwardingErrors;
};

} // namespace yard
