/*
 * Keeps reminders in memory until the host collects them. A channel has to be registered before
 * Schedule accepts a reminder for it, and TakeDue hands out what has come due. All of it lives in
 * one Global Centre.
 */
#include "platform/device/Notifications.h"

#include "platform/core/Global.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Platform::Notifications {

namespace {

struct Centre {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    int lastId = 0;
};

}

void RegisterChannel(NotificationChannel channel) {
    auto& channels = Global<Centre>().channels;
    std::erase_if(channels, [&](const auto& old) { return old.id == channel.id; });
    channels.push_back(std::move(channel));
}

int Schedule(LocalNotification notification) {
    auto& centre = Global<Centre>();
    if (!std::ranges::count(centre.channels, notification.channel, &NotificationChannel::id))
        throw std::invalid_argument("There is no notification channel '" + notification.channel + "'");
    // Ids count up from 1 and aren't used again after a Cancel.
    notification.id = ++centre.lastId;
    centre.scheduled.push_back(std::move(notification));
    return centre.lastId;
}

void Cancel(int id) {
    std::erase_if(Global<Centre>().scheduled, [id](const auto& notification) { return notification.id == id; });
}

void CancelAll() {
    Global<Centre>().scheduled.clear();
}

const std::vector<LocalNotification>& Scheduled() {
    return Global<Centre>().scheduled;
}

std::vector<LocalNotification> TakeDue() {
    const DateTime now = Time::LocalNow();
    auto& scheduled = Global<Centre>().scheduled;
    std::vector<LocalNotification> due;
    for (LocalNotification& notification : scheduled) {
        if (notification.fireTime > now)
            continue;
        // Copied before the time moves on, so the host sees the time that came due.
        due.push_back(notification);
        // Skips the repeats that were missed: due at 10:00 every hour and taken at 12:30, it moves
        // by (2 + 1) hours to 13:00.
        if (const int64_t period = notification.repeatInterval.value_or(TimeSpan()).ticks; period > 0)
            notification.fireTime.ticks += ((now - notification.fireTime).ticks / period + 1) * period;
    }
    // Repeating ones now lie after `now`, so this drops just those without a positive interval.
    std::erase_if(scheduled, [&](const auto& notification) { return notification.fireTime <= now; });
    return due;
}

}
