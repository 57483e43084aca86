/*
 * Runs jobs on a small pool of threads and carries their completions back to the main thread.
 * Start wraps the work so that its exception is caught, queues it in the pool, and posts `done` to
 * a mailbox that RunPosted empties. The pool and the mailbox each have their own mutex, and
 * neither is held while a job or a posted call runs.
 */
#include "engine/async/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace yard {

namespace {

constexpr std::size_t kWorkerCount = 3;

struct Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;

    // Empties the list under the lock but leaves the calls to the caller, so a call may itself
    // Post; that one lands in the next batch.
    std::vector<std::function<void()>> Take() {
        const std::lock_guard lock(mutex);
        return std::exchange(calls, {});
    }
};

Mailbox& MainMailbox() {
    static Mailbox mailbox;
    return mailbox;
}

std::thread::id mainThread = std::this_thread::get_id();

class Pool {
public:
    void Add(std::function<void()> job) {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        // Threads are added only on demand: a second job starts a second thread if the first is
        // unfinished, and otherwise reuses the idle one.
        if (++_unfinished > _threads.size() && _threads.size() < kWorkerCount) {
            _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
        _jobAdded.notify_one();
    }

    void Drain() {
        std::unique_lock lock(_mutex);
        _allDone.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    void Serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // After a stop request this still returns true while jobs are queued, so they are run
        // before the thread ends.
        while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            // Destroys the captures outside the lock and before the job counts as finished, so
            // Drain waits for that too.
            job = nullptr;
            lock.lock();
            if (--_unfinished == 0) _allDone.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::condition_variable _allDone;
    std::deque<std::function<void()>> _jobs;
    std::size_t _unfinished = 0;
    // Declared last and so destroyed first: the threads are joined while the mutex, conditions and
    // queue still exist.
    std::vector<std::jthread> _threads;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::Claim() {
    mainThread = std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> call) {
    const std::lock_guard lock(MainMailbox().mutex);
    MainMailbox().calls.push_back(std::move(call));
}

void MainThread::RunPosted() {
    for (const auto& call : MainMailbox().Take()) Guarded(call);
}

void MainThread::DropPosted() {
    MainMailbox().Take();
}

void Workers::Start(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    ThePool().Add([work = std::move(work), done = std::move(done)]() mutable {
        std::exception_ptr error;
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        if (done) {
            // Posted before the job counts as finished, so after Drain the call is in the mailbox,
            // though perhaps not yet run.
            MainThread::Post([done = std::move(done), error] { done(error); });
        } else {
            Log::Exception(error, "a worker");
        }
    });
}

void Workers::Drain() {
    ThePool().Drain();
}

} // namespace yard
