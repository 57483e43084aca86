/*
 * Runs routines and tasks on a component and checks when they start, how they end and who hears of
 * a failure. The component is their host, so stopping, deactivating or destroying it ends them;
 * the worker test covers results that come from another thread.
 */
#include <gmock/gmock.h>

#include "engine/async/Routine.h"
#include "engine/async/Workers.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

using ::testing::ElementsAre;

struct Counter final : Component {
    Routine CountFrames(int* count) {
        // The loop never ends by itself, and count must outlive the routine that writes to it.
        for (;;) co_await Tick(count);
    }
    Routine Tick(int* count) {
        ++*count;
        co_await Wait::NextFrame();
    }
    Task<int> Later(int value, CancellationToken token) {
        // Waits in real time, so it finishes even when the time scale is 0.
        co_await Wait::RealSeconds(1, token);
        if (value < 0) throw std::runtime_error("negative");
        co_return value;
    }
};

class CoroutineTest : public EngineTest {
protected:
    Counter& counter = SceneObject::Create("counter").AddComponent<Counter>();
};

TEST_F(CoroutineTest, NestedRoutinesRunAtOnceAndStopWithTheirHost) {
    const std::function<void(Counter&, RoutineHandle)> stoppers[] = {
        [](Counter&, RoutineHandle routine) { routine.Stop(); },
        [](Counter& host, RoutineHandle) { host.StopAllRoutines(); },
        [](Counter& host, RoutineHandle) { host.Owner().SetActive(false); },
    };
    for (const auto& stop : stoppers) {
        int count = 0;
        const RoutineHandle routine = counter.StartRoutine(counter.CountFrames(&count));
        // The nested Tick runs up to its first wait inside StartRoutine, so the count is 1 before
        // any frame. Two frames make it 3, and after the stop it stays there.
        EXPECT_EQ(count, 1);
        RunFrames(2);
        stop(counter, routine);
        RunFrames(2);
        EXPECT_EQ(count, 3);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(CoroutineTest, TasksSucceedFailOrAreCancelledAlsoWhilePaused) {
    Time::SetScale(0);
    const CancellationSource source;
    // A host of its own, so that destroying it cancels only the orphan.
    Counter& doomed = SceneObject::Create("doomed").AddComponent<Counter>();
    const Task<int> plain = counter.Later(4, {}), cancelled = counter.Later(4, source.Token()),
                    orphan = doomed.Later(4, {});
    const Task<> all = WhenAll<int>({counter.Later(-1, {}), plain});
    // Nobody keeps this task, so its failure is logged; the same failure inside WhenAll is thrown
    // by Get instead.
    counter.Later(-1, {});
    source.Cancel();
    Destroy(doomed);
    RunSeconds(1.1f);

    EXPECT_EQ(plain.Get(), 4);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(orphan.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(all.Get(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre("negative")) << "only the failure that nobody awaited";
}

TEST_F(CoroutineTest, WorkerResultsArriveOnTheMainThread) {
    const Task<bool> onMain = Workers::Run([] { return MainThread::IsCurrent(); });
    // Even if the work is already done, its result is handed over only when a frame runs.
    EXPECT_FALSE(onMain.IsDone());
    RunFrames();
    EXPECT_FALSE(onMain.Get());
}

} // namespace
} // namespace yard
