#pragma once

#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/abstraction/AbTestRecords.h"
#include "framework/abstraction/Privacy.h"
#include "framework/init_queue/IInitializableService.h"

namespace yard {

/// Leave to track the player. This platform never asks: the status is NotDetermined from start-up on.
class AtTrackingManager final : public Object, public IAtTrackingManager, public IInitializableService {
public:
    static Event<>& BeforeAuthorizationRequestStarted();
    static Event<UserAuthorizationStatus>& OnAuthorizationRequestDone();
    static Event<UserAuthorizationStatus>& OnAuthorizationStatusChange();

    static void Describe(TypeBuilder<AtTrackingManager>& type);
    /// The registered manager, or else one of this run's own.
    static IAtTrackingManager& Instance();
    /// Where the system would answer; nothing calls it here.
    static void OnGetConversionData(int status);
    static void RequestTrackingAuthorization() {}

    void InitializeService(IServiceContainer& container, CompleteCallback onComplete, ErrorCallback onError) override;
    void Initialize(std::function<void()> onCompleteCallback) override;
    UserAuthorizationStatus AuthorizationStatus() const override {
        return _status.value_or(UserAuthorizationStatus::NotDetermined);
    }
    bool IsIDFAAvailable() const { return AuthorizationStatus() == UserAuthorizationStatus::Authorized; }

private:
    void SetStatus(UserAuthorizationStatus status);

    std::shared_ptr<AbTestPopupData> _abTestPopupData = std::make_shared<AbTestPopupData>();
    std::optional<UserAuthorizationStatus> _status;
};

} // namespace yard
