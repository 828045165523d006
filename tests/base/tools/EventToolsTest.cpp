/*
 * Tests four small helpers around events: a throttle, a lock with several owners, a handler that
 * runs once and dispatch by priority. Object instances serve as owners of subscriptions and locks,
 * and handlers append to local lists or strings, so the expected sequences show both what ran and
 * in which order.
 */
#include "base/tools/events/DispatchPriority.h"
#include "base/tools/events/EventThrottler.h"
#include "base/tools/events/MultiLock.h"
#include "base/tools/events/Once.h"

#include <gmock/gmock.h>

namespace Qel::Generic {
namespace {

using testing::ElementsAre;

TEST(EventThrottlerTest, DropsCallsUntilTheDelayHasAccumulated) {
    const Object owner;
    std::vector<int> passed;
    EventThrottling::EventThrottler<int> throttler(1);
    throttler.Dispatched.Add(owner, [&](int value) { passed.push_back(value); });
    // Time starts at zero, so call 0 is dropped. By call 2 the total is 1.2, it passes and the
    // count starts again, which lets call 4 through.
    for (int call = 0; call < 6; ++call) {
        throttler.HandleEvent(call);
        throttler.Update(0.6f);
    }
    EXPECT_THAT(passed, ElementsAre(2, 4));
}

TEST(MultiLockTest, FlipsWithTheFirstAndLastOwnerAndCountsTheDeadUntilTheNextCall) {
    const Object a, b;
    MultiLock lock;
    std::vector<bool> changes;
    lock.Changed.Add(a, [&](bool locked) { changes.push_back(locked); });
    EXPECT_TRUE(lock.Lock(a));
    EXPECT_FALSE(lock.Lock(a));
    // The temporary owner dies at the end of this statement. Since a still holds the lock, the
    // next call drops the dead owner without a flip and returns false.
    lock += Object();
    EXPECT_FALSE(lock.Unlock(b));
    // Here true means release: a lets go, and the lock flips to open.
    EXPECT_TRUE(lock.Toggle(true, a));

    lock += Object();
    // Asking does not clear out dead owners. The Unlock below does, even though b never held the
    // lock.
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_TRUE(lock.Unlock(b));
    EXPECT_THAT(changes, ElementsAre(true, false, true, false));
    EXPECT_THROW(lock.Lock({}), std::invalid_argument);
}

TEST(OnceTest, RunsForTheFirstRaiseOnly) {
    const Object owner;
    Event<int> event;
    std::vector<int> heard;
    // The wrapper gets a way to unsubscribe itself, and the event is still being raised when it
    // does so.
    event.Add(Once::Action<int>([&](const auto& handler) { event.Remove(handler); },
                                {owner, [&](int value) { heard.push_back(value); }}));
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST(DispatchPriorityTest, RunsByPriorityAndAChainStopsAtTheFirstTaker) {
    std::string order;
    const auto handler = [&](char name) {
        return [&order, name](char taker) {
            order += name;
            return name == taker;
        };
    };
    // Lower numbers run first, and handlers without a priority count as 0 and keep their list
    // order: C, B, D, A. With 'B' the chain stops after C and B, whereas handlers returning void
    // cannot stop it.
    const HandlerList<bool(char)> chain{{handler('A'), {{5}}}, {handler('B')}, {handler('C'), {{-1}}}, {handler('D')}};
    EXPECT_FALSE(DispatchPriorityExtensions::PriorityDispatch(chain, '?'));
    EXPECT_TRUE(DispatchPriorityExtensions::PriorityDispatch(chain, 'B'));
    const HandlerList<void(char)> plain{{handler('E')}, {handler('F')}};
    DispatchPriorityExtensions::PriorityDispatch(plain, 'E');
    EXPECT_EQ(order, "CBDACBEF");
}

}
}
