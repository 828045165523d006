/*
 * Passes reminders to the platform's notification calls, all under one channel id, and turns
 * moments into epoch milliseconds. Init registers the id that Create schedules under. The number
 * that Create writes into the record is the one to cancel by.
 */
#include "base/time/NotificationAndroidService.h"

#include "platform/device/Notifications.h"

namespace Qel::NotificationAndroid::NotificationAndroidService {

namespace {

constexpr const char* Channel = "main";
constexpr Color Accent{1, 142 / 255.0f, 43 / 255.0f};

}

void Init() {
    Platform::Notifications::RegisterChannel(
        {.id = Channel, .name = "Tofkin", .description = "Generic notifications", .importance = 3});
}

int Create(Notification& localNotification) {
    // The icons are fixed names here: the record's own icons, its sound and its RepeatTimeIos are
    // not passed on.
    localNotification.NotificationId = Platform::Notifications::Schedule({
        .channel = Channel,
        .title = localNotification.Title,
        .text = localNotification.Message,
        .fireTime = localNotification.Time,
        .repeatInterval = localNotification.RepeatTime,
        .smallIcon = "icon_small",
        .largeIcon = "icon_large",
        .color = Accent,
    });
    return localNotification.NotificationId;
}

void CancelScheduledNotification(int notificationId) {
    Platform::Notifications::Cancel(notificationId);
}

void CancelAllScheduledNotifications() {
    Platform::Notifications::CancelAll();
}

int64_t ToEpochTime(DateTime self) {
    const DateTime utc = self.kind == DateTime::Kind::Utc ? self : self - Time::Clock().ZoneOffset();
    // A double can't hold so many ticks.
    const auto ticks = static_cast<long double>((utc - DateTime::FromUnixSeconds(0)).ticks);
    // Multiplying before dividing keeps the part below a millisecond for the rounding: in the
    // default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(ticks * 1000 / TimeSpan::TicksPerSecond);
}

}
