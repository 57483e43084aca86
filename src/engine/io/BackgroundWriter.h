#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace yard {

/// Writes files on a thread of its own, strictly in the order asked, so an older save never lands on a newer one.
/// Its destructor finishes what is waiting. Safe on any thread.
class BackgroundWriter {
public:
    BackgroundWriter() = default;
    ~BackgroundWriter();

    /// The run's own writer, which is drained at quit.
    static BackgroundWriter& Main();

    /// Queues a `files::Write`. A failure is logged; the future, which may be dropped, tells whether it worked.
    std::future<bool> Write(std::filesystem::path path, std::string contents);

    /// Blocks until everything queued so far is on disk. Call it before reading or deleting a file that may be queued.
    void Drain();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::packaged_task<bool()>> _jobs; ///< The front one stays here while it is being written.
    bool _closing = false;
    std::thread _thread;
};

} // namespace yard
