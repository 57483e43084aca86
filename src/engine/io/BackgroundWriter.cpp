/*
 * Runs queued writes one by one on a single thread, started by the first write. One mutex guards
 * the queue and the closing flag, and one condition variable wakes both the worker and those who
 * drain.
 */
#include "engine/io/BackgroundWriter.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/io/Files.h"

namespace yard {

BackgroundWriter::~BackgroundWriter() {
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

BackgroundWriter& BackgroundWriter::Main() {
    return PerRun<BackgroundWriter>();
}

std::future<bool> BackgroundWriter::Write(std::filesystem::path path, std::string contents) {
    const std::lock_guard lock(_mutex);
    _jobs.emplace_back([path = std::move(path), contents = std::move(contents)] {
        try {
            files::Write(path, contents);
            return true;
        } catch (const files::Error& error) {
            Log::Error("{}", error.what());
            return false;
        }
    });
    if (!_thread.joinable()) _thread = std::thread(&BackgroundWriter::Work, this);
    _changed.notify_all();
    // Taken under the lock, before the worker can remove the job.
    return _jobs.back().get_future();
}

void BackgroundWriter::Drain() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty(); });
}

void BackgroundWriter::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _closing || !_jobs.empty(); });
        // Empty here means closing, so waiting jobs are finished first.
        if (_jobs.empty()) return;
        // Stays valid while unlocked, since adding to a deque's end moves no element.
        std::packaged_task<bool()>& job = _jobs.front();
        lock.unlock();
        job();
        lock.lock();
        _jobs.pop_front();
        _changed.notify_all();
    }
}

} // namespace yard
