/*
 * Checks when the scheduler runs its callbacks: delayed, repeated, handed over from another
 * thread, paused or removed. The framework is started before the scheduler instance is fetched,
 * and time then moves just as far as a test runs frames. Two smaller tests cover attaching threads
 * and the cache of one-time callbacks.
 */
#include "framework/scheduler/Scheduler.h"

#include <thread>

#include "FrameworkTest.h"
#include "engine/async/Workers.h"
#include "framework/scheduler/CallbackCache.h"
#include "framework/scheduler/ThreadDispatcher.h"
#include "host/runtime/ThreadAttachment.h"

namespace yard {
namespace {

class SchedulerTest : public FrameworkTest {
protected:
    SchedulerTest() { StartFramework(); }

    IScheduler& scheduler = Scheduler::Instance();
    int calls = 0;
    // Kept as one object because a scheduled method is found again by its target together with its
    // callback.
    Action count = [this] { ++calls; };
};

TEST_F(SchedulerTest, WhilePausedHandOversAndUnscaledDelaysRunButScaledOnesWait) {
    Time::SetScale(0);
    std::string fired;
    scheduler.CallMethodWithDelay(
        this, [&] { fired += "scaled "; }, 0.5f);
    scheduler.CallMethodWithDelay(
        this, [&] { fired += "real "; }, 0.5f, true);
    // The temporary thread is joined at the end of this statement, so the hand-over is queued
    // before the first frame runs.
    std::jthread([&] {
        Scheduler::Instance().CallMethodFromEngineThread(
            this, [&] { fired += MainThread::IsCurrent() ? "main " : "worker "; });
    });
    RunFrames();
    EXPECT_EQ(fired, "main ");
    RunSeconds(2);
    EXPECT_EQ(fired, "main real ");
    // No scaled time passed during the pause, so the delay still needs its full 0.5 seconds: 0.4
    // are not enough.
    Time::SetScale(1);
    RunSeconds(0.4f);
    EXPECT_EQ(fired, "main real ");
    RunSeconds(2);
    EXPECT_EQ(fired, "main real scaled ");
}

TEST_F(SchedulerTest, ABacklogDrainsAtOneFiringAFrame) {
    scheduler.ScheduleMethod(this, count, 0.1f);
    // One frame of 0.33 seconds at an interval of 0.1 owes three calls. They are paid one per
    // frame, and the zero scale keeps new ones from being added, so the count stops at 3.
    Engine::Current().RunFrame(0.33f);
    EXPECT_EQ(calls, 1);
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(calls, 2);
    RunFrames(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, SchedulingAgainRestartsAndPausingKeepsTheTime) {
    scheduler.ScheduleMethod(this, count, 1);
    RunSeconds(0.9f);
    // Replaces the first schedule and drops its 0.9 seconds. After 0.4 of the new 0.5 seconds the
    // pause freezes the rest, and 0.2 seconds after it one call is due.
    scheduler.ScheduleMethod(this, count, 0.5f);
    RunSeconds(0.4f);
    scheduler.PauseAllMethodForTarget(this);
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
    scheduler.UnpauseMethod(this, count);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, RemovalTakesEffectWithTheNextPass) {
    scheduler.UnscheduleTask(scheduler.CallMethodFromEngineThread(this, [] { FAIL(); }));
    scheduler.CallMethodFromEngineThread(this, [this] {
        // The pass already under way still calls count once, so the result is 1, not 0. The
        // exception is logged and does not stop the other tasks.
        scheduler.UnscheduleMethod(this, count);
        throw std::runtime_error("only this call ends");
    });
    scheduler.ScheduleMethod(this, count);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SchedulerTest, ATaskWhoseTargetIsGoneDoesNotRun) {
    // The first two targets are temporaries that die with their statements, before a pass can run;
    // the third is null from the start.
    scheduler.CallMethodFromEngineThread(std::make_unique<Object>().get(), count);
    scheduler.CallMethodFromEngineThread(std::make_shared<int>(), count);
    scheduler.CallMethodFromEngineThread(nullptr, count);
    RunFrames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, OnlyOtherThreadsAreAttachedAndOnlyTheOutermostCallDetaches) {
    std::vector<bool> attached;
    const auto note = [&] { attached.push_back(ThreadAttachment::Depth() > 0); };
    ThreadDispatcher::CheckThreadAttach(note);
    std::jthread([&] {
        // Entries two and three are noted inside the outer call, the third after the inner one
        // returned: still attached. The fourth follows the outer call.
        ThreadDispatcher::CheckThreadAttach([&] {
            ThreadDispatcher::CheckThreadAttach(note);
            note();
        });
        note();
    });
    EXPECT_THAT(attached, ElementsAre(false, true, true, false));
}

TEST_F(SchedulerTest, CachedCallbacksAreCalledOnce) {
    CallbackCache<int> cache;
    const CallbackCache<int>::Callback add = [this](int amount) { calls += amount; };
    cache.AddCallback("coins", add);
    // Adding the same callback twice under a key must count once, giving 5 and not 10. The first
    // Call uses the entry up, so the next finds nothing.
    cache.AddCallback("coins", add);
    EXPECT_TRUE(cache.Call("coins", 5));
    EXPECT_FALSE(cache.Call("coins", 5));
    EXPECT_EQ(calls, 5);
}

} // namespace
} // namespace yard
