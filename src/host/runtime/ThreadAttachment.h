#pragma once

namespace yard {

/// Keeps the calling thread attached to the host's runtime while it exists. Attachments nest: the thread is detached
/// when the outermost one ends.
class ThreadAttachment {
public:
    ThreadAttachment() { ++_depth; }
    ~ThreadAttachment() { --_depth; }
    ThreadAttachment(const ThreadAttachment&) = delete;
    ThreadAttachment& operator=(const ThreadAttachment&) = delete;

    /// How many attachments the calling thread is inside of; 0 means detached.
    static int Depth() { return _depth - kDetached; }

private:
    /// Not zero: when all of a program's thread-local data starts as zero, mold 1.10 now and then places it outside
    /// every loaded segment, and that program cannot start.
    static constexpr int kDetached = 1;
    static inline thread_local int _depth = kDetached;
};

} // namespace yard
