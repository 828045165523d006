#pragma once

#include "base/time/NotificationAndroidService.h"
#include "platform/Platform.h"
#include "platform/data/Localization.h"

namespace Config::TofkinConfig::Notification {

// When a reminder fires, in minutes.
struct TimeInterval {
    static void Describe(Fields<TimeInterval>& fields);

    bool Repeat = false;
    float DelayTime = 0;
    float RepeatTime = 0;
    Tofkin::Enums::IosInterval IosRepeatTime{};
};

// What a reminder says.
struct NotificationBear {
    static void Describe(Fields<NotificationBear>& fields);

    std::string LocolizedTitle() const;
    std::string LocolizedMessage() const;

    TextKey Title;
    TextKey Message;
};

// The reminder of a need that will have turned critical.
struct ParametrNotification : NotificationBear {
    static void Describe(Fields<ParametrNotification>& fields);

    // The smallest wins.
    int Priority = 0;
    // The need's full class name.
    std::string Type;
};

// A reminder at fixed times after leaving.
struct TimeNotification : NotificationBear {
    static void Describe(Fields<TimeNotification>& fields);

    std::vector<TimeInterval> TimeIntervals;
};

struct NotificationConfig {
    static void Describe(Fields<NotificationConfig>& fields);

    // The quiet hours, in local time; they may span midnight.
    int NoDisturbMinHour = 0;
    int NoDisturbMaxHour = 0;
    // The moments at which the needs are considered.
    std::vector<TimeInterval> ParametrIntervals;
    std::vector<ParametrNotification> NotificationParametrs;
    std::vector<TimeNotification> TimeNotifications;
};

}

namespace Qel {

struct NotificationInfo {
    static void Describe(Fields<NotificationInfo>& fields);

    std::string Condition;
    std::vector<std::string> Descriptions;
};

}
