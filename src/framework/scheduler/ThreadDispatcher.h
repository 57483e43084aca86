#pragma once

#include <thread>

#include "engine/core/FunctionRef.h"
#include "engine/scene/Component.h"

namespace yard {

/// Knows the main thread, and attaches the others to the host's runtime for the length of a native call.
class ThreadDispatcher final : public Component {
public:
    /// Makes the one dispatcher, on the main thread. Until then every thread counts as the main one.
    static void Initialize();
    static bool IsMainThread(std::thread::id currentThread = std::this_thread::get_id());
    /// Runs the callback attached. Calls nest: only the outermost detaches.
    static void CheckThreadAttach(FunctionRef<void()> callback);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace yard
