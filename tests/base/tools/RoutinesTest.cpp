/*
 * Tests routines written as coroutines and advanced by MoveNext, which returns false once
 * everything has ended. The small coroutines at the top leave marks in a shared trace string, so
 * each test can compare how far the bodies ran with the number of steps taken. The last test
 * leaves the stepping to an executor in the scene.
 */
#include "base/tools/routines/Routines.h"

#include "support/EngineTest.h"

namespace Qel::Generic::Routines {
namespace {

Steps Count(std::string& trace, char mark, int times) {
    for (int i = 0; i < times; ++i) {
        trace += mark;
        co_yield Nothing{};
    }
}

// A plain value costs no step. The break ends this routine but not the one that yielded it, and
// its 5 remains as the exit value.
Steps LeaveEarly(std::string& trace) {
    co_yield 42;
    co_yield Break::With(5);
    trace += "never";
}

Steps Nest(std::string& trace, Task<> request) {
    co_yield LeaveEarly(trace);
    co_yield Wait::Null();
    trace += "a";
    co_yield Wait::Counts(2);
    trace += "b";
    co_yield request;
}

Steps Fork(std::string& trace) {
    co_yield Parallel::Start(Count(trace, 'c', 3));
    trace += "e";
}

// Counts the final call that returns false too, hence the start at 1.
int StepsToEnd(IEnumerator& source) {
    int steps = 1;
    while (source.MoveNext())
        ++steps;
    return steps;
}

class RoutinesTest : public EngineTest {
protected:
    std::string trace;
};

TEST_F(RoutinesTest, OnlyWaitsCostAStep) {
    const Platform::TaskSource<> request;
    // Run already takes the first step: it passes LeaveEarly and Null, writes "a" and spends one
    // of the two counts.
    const auto routine = Routine::Run(Nest(trace, request.GetTask()));
    routine->MoveNext();
    EXPECT_EQ(trace, "a");
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_EQ(trace, "ab");
    EXPECT_EQ(ErrorOf([&] { RoutineExecute::GetExitValue<int>(*routine); }), "Routine is not finished");
    request.SetResult();
    EXPECT_FALSE(routine->MoveNext());
    EXPECT_EQ(RoutineExecute::GetExitValue<int>(*routine), 5);
}

TEST_F(RoutinesTest, ARoutineOutlastsItsBodyUntilItsChildrenEndUnlessBroken) {
    Routine whole(Fork(trace));
    // The child's first step runs inside Start, so "c" precedes "e". The body ends in step 1, but
    // the routine lasts until the child ends in step 4.
    EXPECT_EQ(StepsToEnd(whole), 4);
    EXPECT_EQ(std::exchange(trace, ""), "cecc");

    const auto broken = Routine::Run(Fork(trace));
    // Breaking drops the running child as well, so no further "c" appears.
    broken->Break();
    EXPECT_FALSE(broken->MoveNext());
    EXPECT_EQ(trace, "ce");
}

TEST_F(RoutinesTest, AQueueMovesOnWithinAStepAndAllStepsEndedSources) {
    RoutinesQueue queue({Count(trace, 'a', 1), Count(trace, '-', 0), Count(trace, 'b', 1)});
    // In step 2 the queue passes the end of the first source and the empty one, and reaches "b".
    EXPECT_EQ(StepsToEnd(queue), 3);
    EXPECT_EQ(trace, "ab");

    int asked = 0;
    // The condition holds at once, yet it is asked again in each of the three steps that Counts(2)
    // needs.
    EXPECT_EQ(StepsToEnd(*Wait::All({Wait::Until([&] { return ++asked > 0; }), Wait::Counts(2)})), 3);
    EXPECT_EQ(asked, 3);
}

TEST_F(RoutinesTest, TheExecutorStepsOnceAFrameUntilStopped) {
    EXPECT_EQ(ErrorOf(RoutineExecutor::Instance), "Routine Executor is missing in scene!");
    Node::Create("Executor")->AddComponent<RoutineExecutor>();
    const RoutinePtr routine = RoutineExecutor::StartNewRoutine(Count(trace, 'x', 9));
    const RoutinePtr timed = RoutineExecutor::StartNewRoutine(Wait::Seconds(0.5));
    Step(2);
    RoutineExecutor::Instance().StopRoutine(routine);
    EXPECT_FALSE(timed->IsFinished());
    Run(0.5);
    // One mark from the start and two from the steps; the stopped routine adds none during Run.
    EXPECT_EQ(trace, "xxx");
    EXPECT_TRUE(timed->IsFinished());
}

}
}
