/*
 * Checks that weak references and events cope with targets, handlers and even the event itself
 * going away. Listeners record the values they hear, so a test can tell who was called, how often
 * and in what order.
 */
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(RefTest, TurnsFalseAndThrowsOnceItsTargetIsGone) {
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = listener.get();
    const Ref<Object> asBase = ref;
    EXPECT_EQ(asBase.As<Listener>(), ref);
    listener.reset();
    EXPECT_FALSE(ref);
    EXPECT_THAT(ErrorOf([&] { ref->Hear(1); }), HasSubstr("destroyed Listener"));
}

TEST(EventTest, AMethodIsRemovedByNameAndGoesWithItsOwner) {
    Event<int> event;
    Listener kept;
    auto passing = std::make_unique<Listener>();
    event.Add(&kept, &Listener::Hear);
    event.Add(&kept, &Listener::Hear);
    event.Add(passing.get(), &Listener::Hear);
    // Two equal subscriptions need two removals, so the first Raise reaches kept once and the
    // second not at all.
    event.Remove(&kept, &Listener::Hear);
    passing.reset();
    event.Raise(1);
    event.Remove(&kept, &Listener::Hear);
    event.Raise(2);
    EXPECT_THAT(kept.heard, ElementsAre(1));
    EXPECT_FALSE(event.HasObservers());
}

TEST(EventTest, HandlersMayChangeTheListReenterAndDestroyTheEvent) {
    auto event = std::make_unique<Event<int>>();
    Listener removed, added, last;
    Subscription first;
    // The handler unsubscribes itself before it raises 2, which keeps it from recursing. That
    // inner Raise reaches last and added; the outer one then still delivers 1 to last, although
    // the event is destroyed, but not to the removed or the newly added listener.
    first = event->Add(&last, [&] {
        first.Dispose();
        event->Remove(&removed, &Listener::Hear);
        event->Add(&added, &Listener::Hear);
        event->Raise(2);
        event.reset();
    });
    event->Add(&removed, &Listener::Hear);
    event->Add(&last, &Listener::Hear);
    event->Raise(1);
    EXPECT_THAT(removed.heard, ElementsAre());
    EXPECT_THAT(added.heard, ElementsAre(2));
    EXPECT_THAT(last.heard, ElementsAre(2, 1));
}

}
