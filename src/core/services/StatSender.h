#pragma once

#include "economy/money/Currencies.h"
#include "platform/Platform.h"

namespace Tofkin::Stat {

NAMED_ENUM(GameEvents, Soft_Spend, Hard_Spend, Tutorial_Skip, Tutorial_End, Level, Soft_Plus, Hard_Plus, Hard_to_Soft,
           IAP, IAP_First, IAP_Level, ALBUM_End_Block, ALBUM_End_Block_Level);
// How a room upgrade was bought: at once, finished early, or built over time.
NAMED_ENUM(GameEventsGrades, Simple, End, Time);

// The name under which the configuration wants something reported.
struct StatEvent {
    static void Describe(Fields<StatEvent>& fields);

    std::string EventName;
    std::string Value = "1";
};

// A sink for statistics. The game attaches none itself.
class IStatSender {
public:
    virtual ~IStatSender() = default;
    virtual void SendEvent(GameEvents eventname, std::map<std::string, std::string> dictionary) = 0;
    virtual void SendSimpleEvent(GameEvents eventName) = 0;
};

// Hands each report to every sink as one entry: "<category>_<event name>[_<suffix>]" with the event's value.
class StatSender {
public:
    static StatSender& Instance() { return Global<StatSender>(); }
    void Add(std::shared_ptr<IStatSender> sender) { _senders.push_back(std::move(sender)); }

    static void SendSimpleEvent(GameEvents statEvent);
    // An empty suffix still adds its "_".
    static void SendEvent(GameEvents eventType, const StatEvent& statEvent,
                          const std::optional<std::string>& append = {});
    // These two report spending.
    static void SendEvent(const IPurchaseable& purchaseable, const StatEvent& statEvent);
    static void SendEventGrade(Currencies currency, const StatEvent& statEvent, GameEventsGrades grade);

private:
    std::vector<std::shared_ptr<IStatSender>> _senders;
};

}

namespace Tofkin {
using Stat::GameEvents;
using Stat::GameEventsGrades;
using Stat::StatEvent;
using Stat::StatSender;
}
