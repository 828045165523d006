#pragma once

#include "platform/Platform.h"

namespace Tofkin::Enums {

// The unit in which a reminder repeats on the other mobile platform.
NAMED_ENUM(IosInterval, None = 0, Era = 2, Year = 4, Month = 8, Day = 16, Hour = 32, Minute = 64, Second = 128,
           Week = 256, Weekday = 512, WeekdayOrdinal = 1024, Quarter = 2048);

}

namespace Qel::NotificationAndroid {

struct Notification {
    // Set by Create.
    int NotificationId = 0;
    std::string Title;
    std::string Message;
    // In the device's local time.
    DateTime Time;
    std::optional<TimeSpan> RepeatTime;

    // Carried for other platforms.
    std::string Sound;
    std::string IconSmall;
    std::string IconLarge;
    Tofkin::Enums::IosInterval RepeatTimeIos = Tofkin::Enums::IosInterval::None;
};

// Schedules the game's reminders on its one channel.
namespace NotificationAndroidService {

// Registers the channel; it must come before any Create.
void Init();
// Returns the id that it also stores in the record.
int Create(Notification& localNotification);
void CancelScheduledNotification(int notificationId);
void CancelAllScheduledNotifications();

// Milliseconds since 1970 began, halves going to the even one. A moment that is not marked universal is local.
int64_t ToEpochTime(DateTime self);

}

}
