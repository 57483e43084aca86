#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"

namespace yard {

/// Short texts that stand on the screen for a few seconds, also while the game is paused.
class NotificationControllerBehaviour final : public Component {
public:
    static inline Ref<NotificationControllerBehaviour> main;

    Ref<SceneObject> notificationTemplate;
    /// Real seconds.
    float notificationLifetime = 3;
    /// The oldest goes when a new one finds more than this many.
    unsigned maximumAllowedNotifications = 16;
    std::vector<std::string> startingHints;

    static void Describe(TypeBuilder<NotificationControllerBehaviour>& type);

    /// Rich text. Without a controller it waits for the next one to start.
    static void Show(std::string text);
    static float GetNotificationLifetime() { return main->notificationLifetime; }
    /// What is on the screen, oldest first.
    std::vector<std::string> ShownTexts() const;

private:
    void OnStart() override;
    void OnDestroy() override { _logEcho.Dispose(); }

    Routine Display(std::string text);

    std::vector<Ref<SceneObject>> _notifications;
    Subscription _logEcho;
};

} // namespace yard
