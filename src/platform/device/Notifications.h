#pragma once

#include "platform/core/Math.h"
#include "platform/data/DateTime.h"

#include <vector>

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    // Given by Schedule.
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    // In local time.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    std::string smallIcon;
    std::string largeIcon;
    Color color;
};

// Reminders. The desktop shows those that fall due while the game is minimised; none outlives the program.
namespace Notifications {

// Replaces a channel of the same id.
void RegisterChannel(NotificationChannel channel);
// Returns its id. Throws when its channel is not registered.
int Schedule(LocalNotification notification);
void Cancel(int id);
void CancelAll();

const std::vector<LocalNotification>& Scheduled();
// For the host: takes those whose time has come. One that repeats stays, for its next time after now.
std::vector<LocalNotification> TakeDue();

}

}
