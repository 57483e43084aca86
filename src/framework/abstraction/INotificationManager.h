/*
 * Describes a notification for later display and the manager that registers it, removes it by its
 * identifier or clears them all.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"

namespace yard {

/// A notification that the device shows at a later time.
struct NotificationData {
    std::string notificationId;
    std::string notificationTitle;
    std::string notificationText;
    DateTime fireDate;
    int notificationShowCount;
    std::string intentData;

    // The order differs from the fields: the text comes second and the title fifth, as in ("id",
    // "text", date, 1, "title", "intent"). Swapped strings still compile.
    NotificationData(std::string id, std::string text, DateTime date, int showCount, std::string title,
                     std::string intent)
        : notificationId(std::move(id)),
          notificationTitle(std::move(title)),
          notificationText(std::move(text)),
          fireDate(date),
          notificationShowCount(showCount),
          intentData(std::move(intent)) {}
};

class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    virtual bool AreNotificationsEnabled() const = 0;
    virtual void SetAreNotificationsEnabled(bool enabled) = 0;
    // Returned by value, so editing the map does not unregister anything; use
    // UnregisterLocalNotification for that.
    virtual std::map<std::string, std::vector<std::string>> RegisteredNotificationsIdentifiers() const = 0;

    virtual void Initialize() = 0;
    virtual bool RegisterLocalNotification(const NotificationData& notification) = 0;
    virtual void UnregisterLocalNotification(const std::string& notificationId) = 0;
    virtual void ClearAllNotifications() = 0;
};

} // namespace yard
