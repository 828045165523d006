/*
 * Checks routines, tasks, timers and streams by the letters they leave in one string, so a single
 * comparison covers both what ran and in what order. Worker supplies the coroutines that write to
 * it, and the fixture wraps a letter as a callback for timers and streams. A test starts
 * something, moves the engine's clock on, and then reads the string. A routine already writes
 * while it is being started, so the order of the calls in a test matters.
 */
#include "platform/async/Stream.h"
#include "support/EngineTest.h"

namespace {

using Platform::Stream;
using Platform::TaskSource;
using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
    Routine Quick() {
        trace += "q";
        co_return;
    }
    Routine Child() {
        trace += "c";
        co_await Wait::Seconds(1);
        trace += "C";
    }
    Routine Parent() {
        co_await Quick();
        co_await Child();
        trace += "P";
    }
    Routine Watch(RoutineHandle other) {
        co_await other;
        trace += "W";
    }
    Routine StopItself() {
        // Waiting first lets the test store the handle: a routine runs to its first wait inside
        // StartRoutine, before that call has returned anything to keep.
        co_await Wait::Until([this] { return trace == "go"; });
        // The code after Stop still runs up to the next co_await, so "1" is written, but Quick
        // never starts and neither "q" nor "2" follows.
        handle.Stop();
        trace += "1";
        co_await Quick();
        trace += "2";
    }
    Task<int> Twice(Task<int> input) { co_return 2 * co_await input; }
    Task<> Report(Task<int> input) {
        try {
            trace += std::to_string(co_await input);
        } catch (const std::exception& error) {
            trace += error.what();
        }
    }

    std::string trace;
    RoutineHandle handle;
};

class AsyncTest : public EngineTest {
protected:
    static Ref<Worker> NewWorker() { return Node::Create("Worker")->AddComponent<Worker>(); }
    Action Note(std::string text) {
        return {this, [this, text] { worker->trace += text; }};
    }
    Ref<Worker> worker = NewWorker();
};

TEST_F(AsyncTest, RoutinesRunAtOnceToTheirFirstWait) {
    EXPECT_FALSE(worker->StartRoutine(worker->Quick()));
    const RoutineHandle parent = worker->StartRoutine(worker->Parent());
    EXPECT_TRUE(parent);
    EXPECT_EQ(worker->trace, "qqc");
    Run(1);
    EXPECT_EQ(worker->trace, "qqcCP");
    EXPECT_FALSE(parent);
}

TEST_F(AsyncTest, StoppingEndsChildrenAndWakesTheWaiter) {
    const RoutineHandle parent = worker->StartRoutine(worker->Parent());
    worker->StartRoutine(worker->Watch(parent));
    parent.Stop();
    Run(2);
    // There is no "C" or "P", because stopping the parent also ends the Child it awaits, while
    // Watch resumes as if the parent had finished.
    EXPECT_EQ(worker->trace, "qcW");
}

TEST_F(AsyncTest, ARoutineMayStopItselfAndEndsWhenItsNodeGoesInactive) {
    worker->handle = worker->StartRoutine(worker->StopItself());
    Step(3);
    worker->trace = "go";
    Step(3);
    worker->StartRoutine(worker->Child());
    worker->GetNode().SetActive(false);
    worker->GetNode().SetActive(true);
    Run(2);
    EXPECT_EQ(worker->trace, "go1c");
}

TEST_F(AsyncTest, TasksCarryResultsAndErrorsAndEndWithTheirOwner) {
    const TaskSource<int> good, bad, late;
    const Ref<Worker> mortal = NewWorker();
    worker->Report(worker->Twice(good.GetTask()));
    worker->Report(worker->Twice(bad.GetTask()));
    worker->Report(mortal->Twice(late.GetTask()));
    good.SetResult(4);
    bad.SetError(std::make_exception_ptr(std::runtime_error("!")));
    // The owner goes before its input arrives, so Twice ends with an error, which Report catches
    // because its own owner lives on. The later result of 1 adds no "2".
    mortal->GetNode().DestroyNow();
    late.SetResult(1);
    Step();
    EXPECT_EQ(worker->trace, "8!The task ended with its owner");
}

TEST_F(AsyncTest, AnErrorThatNobodyLooksAtIsLogged) {
    const TaskSource<int> source;
    worker->Twice(source.GetTask());
    source.SetError(std::make_exception_ptr(std::runtime_error("lost")));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lost")));
}

TEST_F(AsyncTest, TimersFollowScaledTimeAndCanAllBeDropped) {
    Time::SetScale(0.5f);
    // At half speed 0.5 scaled seconds last 1 real second, so "e" falls at 1 and 2, with "r"
    // between them at 1.5.
    Timers::Every(0.5f, Note("e"));
    Timers::AfterReal(1.5f, Note("r"));
    Timers::AtEndOfFrame(Note("f"), 1);
    Run(2);
    Timers::DropAll();
    Run(2);
    EXPECT_EQ(worker->trace, "fere");
}

TEST_F(AsyncTest, AStallIsClampedButRealTimeCountsIt) {
    engine->Step(100);
    EXPECT_NEAR(Time::Now(), Time::LongestFrame, 1e-6);
    EXPECT_EQ(Time::RealNow(), 100);
}

TEST_F(AsyncTest, AChainTearsEachStepDownAndCanBeDisposedFromItsOwnCallback) {
    Event<> tapped;
    const auto step = [&](const std::string& name, bool skips) {
        return Stream::Create([&, name, skips](const Stream::Observer& observer) {
            worker->trace += name;
            const Subscription teardown = Subscription::Teardown(Note("-"));
            teardown.Add(tapped.Add(this, [=] { skips ? observer.OnNext() : observer.OnCompleted(); }));
            return teardown;
        });
    };
    // Declared before it is assigned, because the callback captures it by reference to dispose of
    // it.
    Subscription chain;
    chain = Stream::Concat({step("a", false), step("b", true), step("c", false)})
                .Subscribe({this, [&] { chain.Dispose(); }}, Note("done"));
    tapped.Raise();
    // The first raise completes "a" and subscribes "b", but doesn't reach "b" as well, or its
    // teardown would already show as a second "-".
    EXPECT_EQ(worker->trace, "a-b");
    tapped.Raise();
    tapped.Raise();
    EXPECT_EQ(worker->trace, "a-b-");
}

TEST_F(AsyncTest, ARepeatingStreamEndsWithItsSubscriberAndLeavesNothingBehind) {
    Step();
    const int before = Platform::Link::ActiveCount();
    {
        const Object subscriber;
        // The delay of 1 and the period of 1 put the ticks at 2, 3 and 4, so 4.5 seconds give
        // three.
        Stream::Timer(1).Repeat().DelaySubscription(1).Subscribe({subscriber, Note("t")});
        Run(4.5);
    }
    Run(3);
    EXPECT_EQ(worker->trace, "ttt");
    EXPECT_EQ(Platform::Link::ActiveCount(), before);
}

}
