/*
 * Plays the system's permission prompts and alerts from one global record. A permission missing
 * from that record counts as granted; Script enters it with a queue of answers, and the request
 * that draws Granted takes it out again. Alerts wait in a queue whose front is the one showing
 * until Press removes it.
 */
#include "platform/device/Prompts.h"

#include "platform/async/Scheduler.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

#include <deque>
#include <map>

namespace Platform {

namespace {

struct Prompts {
    // The permissions that are not granted, each with the answers still to give.
    std::map<std::string, std::deque<PermissionAnswer>> withheld;
    std::deque<Alert> alerts;
};

PermissionAnswer TakeAnswer(const std::string& permission) {
    auto& withheld = Global<Prompts>().withheld;
    const auto found = withheld.find(permission);
    if (found == withheld.end())
        return PermissionAnswer::Granted;
    if (found->second.empty())
        return PermissionAnswer::Refused;
    const PermissionAnswer answer = found->second.front();
    found->second.pop_front();
    // With Refused and Granted scripted, the first request leaves the permission withheld and the
    // second drops its entry, leftover answers included, so IsGranted turns true.
    if (answer == PermissionAnswer::Granted)
        withheld.erase(found);
    return answer;
}

}

bool Permissions::IsGranted(const std::string& permission) {
    return !Global<Prompts>().withheld.contains(permission);
}

void Permissions::Request(const std::string& permission, Callback<PermissionAnswer> answered) {
    // The answer is drawn when the task runs, so a Script call made in between still counts.
    Global<Scheduler>().After(0, true, [permission, answered] { answered(TakeAnswer(permission)); });
}

void Permissions::Script(const std::string& permission, std::vector<PermissionAnswer> answers) {
    Global<Prompts>().withheld[permission].assign(answers.begin(), answers.end());
}

void Alerts::Show(Alert alert) {
    Global<Prompts>().alerts.push_back(std::move(alert));
}

const Alert* Alerts::Showing() {
    const auto& alerts = Global<Prompts>().alerts;
    return alerts.empty() ? nullptr : &alerts.front();
}

void Alerts::Press() {
    auto& alerts = Global<Prompts>().alerts;
    if (alerts.empty())
        return;
    // Copied and popped before it runs, so an action that shows or presses another alert finds the
    // queue already moved on.
    const Action pressed = alerts.front().pressed;
    alerts.pop_front();
    Log::Guard(pressed);
}

}
