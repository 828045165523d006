/*
 * Describes how the reminder settings load, and turns a reminder's text keys into localized text.
 * The rows build on each other: both kinds of reminder take their title and message from
 * NotificationBear, and timing is held in TimeInterval rows. The timing row carries the one check
 * here, so a repeating interval without a period is refused at loading.
 */
#include "core/config/NotificationConfig.h"

#include "core/config/Checks.h"
#include "platform/data/Localization.h"

using Tofkin::Require;

namespace Config::TofkinConfig::Notification {

void TimeInterval::Describe(Fields<TimeInterval>& fields) {
    fields.Add("Repeat", &TimeInterval::Repeat);
    fields.Add("DelayTime", &TimeInterval::DelayTime);
    fields.Add("RepeatTime", &TimeInterval::RepeatTime);
    fields.Add("IosRepeatTime", &TimeInterval::IosRepeatTime);
    fields.Check([](const TimeInterval& row) {
        // The period matters only for a row that repeats. Repeat false with RepeatTime 0 passes;
        // Repeat true with 0 throws; Repeat true with 30 passes and means every 30 minutes.
        Require(!row.Repeat || row.RepeatTime > 0, "'RepeatTime' must be greater than 0");
    });
}

void NotificationBear::Describe(Fields<NotificationBear>& fields) {
    fields.Add("Title", &NotificationBear::Title);
    fields.Add("Message", &NotificationBear::Message);
}

// Looks the key up on each call and stores nothing, so the text is the one Localization gives at
// that moment.
std::string NotificationBear::LocolizedTitle() const {
    return Localization::Get(Title);
}

std::string NotificationBear::LocolizedMessage() const {
    return Localization::Get(Message);
}

void ParametrNotification::Describe(Fields<ParametrNotification>& fields) {
    // Brings in Title and Message, so a row of this kind has four keys in all. Without it the two
    // texts would stay at their defaults.
    fields.Base<NotificationBear>();
    fields.Add("Priority", &ParametrNotification::Priority);
    fields.Add("Type", &ParametrNotification::Type);
}

void TimeNotification::Describe(Fields<TimeNotification>& fields) {
    fields.Base<NotificationBear>();
    fields.Add("TimeIntervals", &TimeNotification::TimeIntervals);
}

void NotificationConfig::Describe(Fields<NotificationConfig>& fields) {
    // No check that the minimum is below the maximum, because quiet hours from 22 to 8 are valid
    // and span midnight.
    fields.Add("NoDisturbMinHour", &NotificationConfig::NoDisturbMinHour);
    fields.Add("NoDisturbMaxHour", &NotificationConfig::NoDisturbMaxHour);
    fields.Add("ParametrIntervals", &NotificationConfig::ParametrIntervals);
    fields.Add("NotificationParametrs", &NotificationConfig::NotificationParametrs);
    fields.Add("TimeNotifications", &NotificationConfig::TimeNotifications);
}

}

namespace Qel {

void NotificationInfo::Describe(Fields<NotificationInfo>& fields) {
    fields.Add("Condition", &NotificationInfo::Condition);
    fields.Add("Descriptions", &NotificationInfo::Descriptions);
}

}
