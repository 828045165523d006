/*
 * Turns the configured reminders into scheduled Android notifications. A pause or a quit leads to
 * InitReminder, which clears the schedule and rebuilds it from two sources: a forecast of the
 * pet's needs, and fixed texts at fixed delays. Both end in SetNote, which fills in the text,
 * moves the time out of the quiet hours and passes the result to CreateNotification. No list of
 * reminders is kept here, so they are cancelled all at once through the service.
 */
#include "core/hints/NotificationManager.h"

#include "core/config/ConfigProvider.h"
#include "core/config/NotificationConfig.h"
#include "core/config/ParametrConfig.h"
#include "core/needs/TimeParamsController.h"
#include "core/state/GameStateProvider.h"
#include "platform/core/Engine.h"

#include <algorithm>

namespace Tofkin {

namespace Records = ::Config::TofkinConfig::Notification;
namespace Service = Qel::NotificationAndroid::NotificationAndroidService;
using Qel::NotificationAndroid::Notification;

NotificationAndroid::NotificationAndroid(Notification notification) : _notificationId(Service::Create(notification)) {}

void NotificationAndroid::RemoveNotification() {
    Service::CancelScheduledNotification(_notificationId);
}

NotificationDefault::NotificationDefault(const Notification& notification) {
    Log::Info("Add Notification: {}[{}]", notification.Message, notification.Time.ToIso());
}

void NotificationManager::Awake() {
    Service::Init();
    // Reminders outlive the process, so those of the last run are cleared as soon as the game is
    // back.
    RemoveAllNotifications();
    Log::Info("NotificationManager Inited");
}

void NotificationManager::OnPause(bool paused) {
    if (paused)
        InitReminder();
    else
        RemoveAllNotifications();
}

void NotificationManager::OnQuit() {
    // A game closed from the background keeps what its pause scheduled: the needs haven't caught up since.
    if (!Platform::Engine::Current().IsPaused())
        InitReminder();
}

void NotificationManager::RemoveAllNotifications() {
    Service::CancelAllScheduledNotifications();
}

void NotificationManager::InitReminder() {
    Log::Info("InitReminder");
    RemoveAllNotifications();
    // The needs are held during the first run, so nothing is true to say of them.
    if (const auto* state = Tofkin::GameStateProvider::Loaded(); state && state->TuttorialComplete)
        InitParametrNotifications();
    // These depend on the config alone, so they are scheduled even when no game state is loaded.
    InitTimeNotifications();
}

const Records::NotificationConfig& NotificationManager::Reminders() const {
    return *ConfigProviderProxy->ConfigProvider().NotificationConfig;
}

void NotificationManager::InitParametrNotifications() {
    // Each delay gets its own forecast and at most one reminder, for the critical need with the
    // lowest Priority number. On a tie the need that comes first in Parametrs() wins. If nothing
    // will be critical by then, the delay is left out.
    for (const Records::TimeInterval& interval : Reminders().ParametrIntervals)
        if (const auto notes = GetCritParametrs(interval.DelayTime); !notes.empty())
            SetNote(interval, *std::ranges::min_element(notes, {}, &ParametrNotification::Priority));
}

void NotificationManager::InitTimeNotifications() {
    for (const Records::TimeNotification& note : Reminders().TimeNotifications)
        for (const Records::TimeInterval& interval : note.TimeIntervals)
            SetNote(interval, note);
}

auto NotificationManager::GetCritParametrs(float timeDelay) const -> std::vector<ParametrNotification> {
    const auto& notes = Reminders().NotificationParametrs;
    std::vector<ParametrNotification> critical;
    for (const Ref<Character::Parametr>& need : GameStateProvider->Parametrs()) {
        const auto note = std::ranges::find(notes, need->TypeName(), &ParametrNotification::Type);
        // A need without a configured text is passed over, even if it will be critical.
        if (WillValueBeCrit(*need, timeDelay) && note != notes.end())
            critical.push_back(*note);
    }
    return critical;
}

bool NotificationManager::WillValueBeCrit(const Character::Parametr& parametr, float minutes) const {
    // It belongs to the game scene, which doesn't exist yet when this wakes.
    const auto timeParams = Scenes::FindComponent<TimeUtils::TimeParamsController>(Inactive::Include);
    const double away = minutes * 60.0;
    // The pet is taken to sleep first and to be awake for the rest. With 120 minutes away and 1800
    // seconds of sleep, that is 1800 seconds asleep and 5400 awake. Without the controller all of
    // the time counts as awake.
    const double asleep = std::min<double>(away, timeParams ? timeParams->GetSleepingBackgroundSeconds() : 0);

    const ConfigProvider& configs = ConfigProviderProxy->ConfigProvider();
    double value = parametr.Value;
    // Each row gives a change per Time seconds, and several rows for one need add up. With Time
    // 60, +1 asleep and -1 awake, the example above gives (1800 - 5400) / 60 = -60, so a value of
    // 80 falls to 20.
    for (const auto& row : configs.ParametrConfig->TimeParametrs)
        if (row.Type == parametr.TypeName())
            value += (asleep * row.DeltaSleepingBackground + (away - asleep) * row.DeltaBackground) / row.Time;
    return value <= configs.ParametrHintConfig->GetParametr(parametr).CritValue;
}

void NotificationManager::SetNote(const Records::TimeInterval& interval, const Records::NotificationBear& note) {
    Notification notification;
    notification.Title = note.LocolizedTitle();
    notification.Message = note.LocolizedMessage();
    notification.Time = AfterQuietHours(Time::LocalNow() + TimeSpan::FromMinutes(interval.DelayTime));
    if (interval.Repeat) {
        notification.RepeatTime = TimeSpan::FromMinutes(interval.RepeatTime);
        notification.RepeatTimeIos = interval.IosRepeatTime;
    }
    // The returned object can be dropped: its constructor has already scheduled the reminder, and
    // its destructor doesn't cancel it.
    CreateNotification(std::move(notification));
}

DateTime NotificationManager::AfterQuietHours(DateTime time) const {
    // Counts hours from the start of the quiet time, so that a span over midnight needs no special
    // case. For 22 to 8, the end is 10 and 23 o'clock is 1, so 23:15 moves on by 9 hours to 8:15.
    // Noon is 14, which gives -4 and so no move. Equal start and end hours switch the quiet time
    // off.
    const auto sinceStart = [this](int hour) { return (hour - Reminders().NoDisturbMinHour + 24) % 24; };
    const int hoursLeft = sinceStart(Reminders().NoDisturbMaxHour) - sinceStart(TimeSpan{time.ticks}.Hours());
    return time + TimeSpan::FromHours(std::max(hoursLeft, 0));
}

std::unique_ptr<IRemoveNotification> NotificationManager::CreateNotification(Notification notification) {
    return std::make_unique<NotificationAndroid>(std::move(notification));
}

}
