/*
 * Turns a report into a key and passes it to every registered sink in the order they were added;
 * with no sink, nothing happens. The spending variants choose the category from the currency and
 * then use the general SendEvent.
 */
#include "core/services/StatSender.h"

namespace Tofkin::Stat {

void StatEvent::Describe(Fields<StatEvent>& fields) {
    fields.Add("EventName", &StatEvent::EventName);
    fields.Add("Value", &StatEvent::Value);
}

static GameEvents SpendingOf(Currencies currency) {
    // Whatever isn't Soft counts as hard currency.
    return currency == Currencies::Soft ? GameEvents::Soft_Spend : GameEvents::Hard_Spend;
}

void StatSender::SendSimpleEvent(GameEvents statEvent) {
    for (const auto& sender : Instance()._senders)
        sender->SendSimpleEvent(statEvent);
}

void StatSender::SendEvent(GameEvents eventType, const StatEvent& statEvent, const std::optional<std::string>& append) {
    for (const auto& sender : Instance()._senders) {
        // For Soft_Spend, "Sofa" and the suffix "Time" the key is "Soft_Spend_Sofa_Time".
        const std::string key = EnumName(eventType) + "_" + statEvent.EventName + (append ? "_" + *append : "");
        sender->SendEvent(eventType, {{key, statEvent.Value}});
    }
}

void StatSender::SendEvent(const IPurchaseable& purchaseable, const StatEvent& statEvent) {
    SendEvent(SpendingOf(purchaseable.Currency()), statEvent);
}

void StatSender::SendEventGrade(Currencies currency, const StatEvent& statEvent, GameEventsGrades grade) {
    // Simple passes an empty suffix, not an absent one, so its key ends in "_".
    SendEvent(SpendingOf(currency), statEvent, grade == GameEventsGrades::Simple ? "" : EnumName(grade));
}

}
