/*
 * Keeps an event's handlers in slots, which are links that empty their handler when disposed.
 * Except in Clear, a disposed slot stays in the list until the next handler is added. Raising
 * walks a copy of the list, so handlers may change it meanwhile.
 */
#include "platform/events/Event.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Platform {

EventBase::~EventBase() = default;

bool EventBase::HasObservers() const {
    return std::ranges::any_of(_slots, [](const auto& slot) { return slot->IsActive(); });
}

void EventBase::RemoveAll(const Owner& owner) {
    for (const auto& slot : std::vector(_slots))
        if (slot->handler.GetOwner() == owner)
            slot->Dispose();
}

void EventBase::Clear() {
    for (const auto& slot : std::exchange(_slots, {}))
        slot->Dispose();
}

Subscription EventBase::AddHandler(const CallbackBase& handler) {
    // An empty handler, or one whose owner is gone, takes no slot and gives an empty subscription.
    if (!handler)
        return {};
    std::erase_if(_slots, [](const auto& slot) { return !slot->IsActive(); });
    const auto slot = _slots.emplace_back(std::make_shared<Slot>());
    slot->handler = handler;
    slot->DisposeWith(handler.GetOwner());
    return Subscription(slot);
}

void EventBase::RemoveHandler(const CallbackBase& handler) {
    const auto found = std::find_if(_slots.rbegin(), _slots.rend(),
                                    [&](const auto& slot) { return slot->IsActive() && slot->handler == handler; });
    if (found != _slots.rend())
        (*found)->Dispose();
}

void EventBase::ForEach(void (*call)(void*, const CallbackBase&), void* arguments, bool guarded) const {
    // The copy shares ownership of the slots, so the walk outlives the event itself. A slot
    // disposed meanwhile holds an empty handler, which calls nothing.
    for (const auto& slot : std::vector(_slots)) {
        if (guarded)
            Log::Guard([&] { call(arguments, slot->handler); });
        else
            call(arguments, slot->handler);
    }
}

}
