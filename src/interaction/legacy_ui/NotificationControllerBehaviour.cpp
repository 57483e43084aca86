/*
 * Shows short texts and removes them after a set time. Show hands a text to the living controller,
 * whose Display routine makes the notification, waits and destroys it; with no active controller
 * the text goes into a backlog that OnStart drains. OnStart also listens to the log and shows its
 * entries, coloured by level, if the preferences ask for it. `_notifications` is shared by the
 * running Display routines and ordered oldest first.
 */
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/async/Workers.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "interaction/preferences/PreferencesManager.h"

namespace yard {

namespace {

/// Texts shown while no controller lived, for the next one to start.
struct NotificationBacklog {
    std::vector<std::string> texts;
};

std::string_view LogColour(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "orange";
        case LogLevel::Warning: return "yellow";
        case LogLevel::Info: return "blue";
        case LogLevel::Exception: return "red";
    }
    // Reached by a value outside the four levels.
    return "white";
}

} // namespace

void NotificationControllerBehaviour::Describe(TypeBuilder<NotificationControllerBehaviour>& type) {
    type.Field("NotificationTemplate", &NotificationControllerBehaviour::notificationTemplate);
    type.Field("NotificationLifetime", &NotificationControllerBehaviour::notificationLifetime);
    type.Field("MaximumAllowedNotifications", &NotificationControllerBehaviour::maximumAllowedNotifications);
    type.Field("startingHints", &NotificationControllerBehaviour::startingHints);
}

void NotificationControllerBehaviour::Show(std::string text) {
    if (main && main->IsActiveAndEnabled()) {
        main->StartRoutine(main->Display(std::move(text)));
    } else {
        PerRun<NotificationBacklog>().texts.push_back(std::move(text));
    }
}

std::vector<std::string> NotificationControllerBehaviour::ShownTexts() const {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& notification : _notifications) {
        // A destroyed notification is skipped, while one without a label still gives an empty
        // text.
        if (!notification) continue;
        const Label* label = notification->GetComponentInChildren<Label>(true);
        texts.push_back(label ? label->text : std::string());
    }
    return texts;
}

void NotificationControllerBehaviour::OnStart() {
    // Set before the texts below, as Show goes through `main`.
    main = this;
    for (const std::string& hint : startingHints) Show(hint);
    // The backlog is emptied before the loop, because Show puts a text back into it when this
    // controller is not active and enabled; the loop must not walk a list that grows.
    std::vector<std::string> queued = std::exchange(PerRun<NotificationBacklog>().texts, {});
    for (std::string& text : queued) Show(std::move(text));

    // Entries may come from any thread; the notification is made on the main thread.
    const Ref<NotificationControllerBehaviour> self = this;
    _logEcho = Log::Listen([self](const LogEntry& entry) {
        std::string text = "<color=\"" + std::string(LogColour(entry.level)) + "\">" + entry.message + "</color>";
        MainThread::Post([self, text = std::move(text)]() mutable {
            // Checked when the post runs, on the main thread: the controller may have been
            // destroyed since the entry was logged.
            if (self && PreferencesManager::Current().logDebugMessages) Show(std::move(text));
        });
    });
}

Routine NotificationControllerBehaviour::Display(std::string text) {
    // Destroyed notifications are dropped first, so that they don't count towards the limit.
    std::erase_if(_notifications, [](const Ref<SceneObject>& notification) { return !notification; });
    // With a limit of 16, the seventeenth text finds 16 and is simply added; the eighteenth finds
    // 17 and removes the oldest. The list can't be empty inside this branch, so front() exists
    // even with a limit of 0.
    if (_notifications.size() > maximumAllowedNotifications) {
        Destroy(_notifications.front().Get());
        _notifications.erase(_notifications.begin());
    }

    Ref<SceneObject> notification;
    if (notificationTemplate) {
        notification = &Instantiate(*notificationTemplate, Vec3(0, 0, 0), 0, &GetTransform());
    } else {
        // Without a template the text still stands, plainly.
        SceneObject& plain = SceneObject::Create("Notification", &GetTransform());
        plain.AddComponent<Label>();
        notification = &plain;
    }
    if (Label* label = notification->GetComponentInChildren<Label>(true)) label->text = text;
    _notifications.push_back(notification);

    co_await Wait::RealSeconds(notificationLifetime);
    // A later Display call may have removed this notification during the wait, to keep the limit.
    if (!notification) co_return;
    std::erase(_notifications, notification);
    Destroy(notification.Get());
}

} // namespace yard
