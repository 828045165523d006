#pragma once

#include "base/di/Dependency.h"
#include "base/time/NotificationAndroidService.h"

namespace Config::TofkinConfig::Notification {
struct NotificationBear;
struct NotificationConfig;
struct ParametrNotification;
struct TimeInterval;
}
namespace Tofkin::Character {
class Parametr;
}

namespace Tofkin {

class ConfigProviderProxy;
class GameStateProvider;

// A reminder, which is scheduled by making it.
class IRemoveNotification {
public:
    virtual ~IRemoveNotification() = default;
    virtual void RemoveNotification() = 0;
};

class NotificationAndroid : public IRemoveNotification {
public:
    explicit NotificationAndroid(Qel::NotificationAndroid::Notification notification);
    void RemoveNotification() override;

private:
    int _notificationId;
};

// For a platform without notifications: it only logs.
class NotificationDefault : public IRemoveNotification {
public:
    explicit NotificationDefault(const Qel::NotificationAndroid::Notification& notification);
    void RemoveNotification() override {}
};

// Schedules reminders when the child leaves the game, and cancels them on the return. It outlasts every scene.
class NotificationManager : public SceneObject {
public:
    // Replaces all reminders. Those of the needs wait for a loaded game whose first run is over, as the needs do.
    void InitReminder();
    void RemoveAllNotifications();

    Dependency<Tofkin::ConfigProviderProxy> ConfigProviderProxy{this};
    Dependency<Tofkin::GameStateProvider> GameStateProvider{this};

private:
    using ParametrNotification = ::Config::TofkinConfig::Notification::ParametrNotification;

    void Awake() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    const ::Config::TofkinConfig::Notification::NotificationConfig& Reminders() const;
    void InitParametrNotifications();
    void InitTimeNotifications();
    // The reminders of the needs that will be critical after that many minutes away.
    std::vector<ParametrNotification> GetCritParametrs(float timeDelay) const;
    bool WillValueBeCrit(const Character::Parametr& parametr, float minutes) const;
    void SetNote(const ::Config::TofkinConfig::Notification::TimeInterval& interval,
                 const ::Config::TofkinConfig::Notification::NotificationBear& note);
    // Moves the time on by whole hours, if it lies within them.
    DateTime AfterQuietHours(DateTime time) const;
    std::unique_ptr<IRemoveNotification> CreateNotification(Qel::NotificationAndroid::Notification notification);
};

}
