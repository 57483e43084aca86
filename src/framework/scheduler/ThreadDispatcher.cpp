/*
 * Records the thread on which the dispatcher component is created, and attaches other threads to
 * the host's runtime around a callback. The record is cleared when the component is destroyed.
 */
#include "framework/scheduler/ThreadDispatcher.h"

#include <atomic>

#include "engine/scene/Scenes.h"
#include "host/runtime/ThreadAttachment.h"

namespace yard {
namespace {

/// Names no thread while there is no dispatcher.
std::atomic<std::thread::id> mainThread;

} // namespace

void ThreadDispatcher::Initialize() {
    static Ref<ThreadDispatcher> instance;
    if (instance) return;
    SceneObject& object = SceneObject::Create("ThreadDispatcher");
    Scenes::KeepAcrossLoads(object);
    instance = object.AddComponent<ThreadDispatcher>();
}

bool ThreadDispatcher::IsMainThread(std::thread::id currentThread) {
    // Read once, so that both comparisons see the same id even if the dispatcher comes or goes
    // meanwhile.
    const std::thread::id recorded = mainThread;
    return recorded == std::thread::id() || recorded == currentThread;
}

void ThreadDispatcher::CheckThreadAttach(FunctionRef<void()> callback) {
    std::optional<ThreadAttachment> attachment;
    // The attachment outlives the callback, even one that throws.
    if (!IsMainThread()) attachment.emplace();
    callback();
}

void ThreadDispatcher::OnCreate() {
    mainThread = std::this_thread::get_id();
}

void ThreadDispatcher::OnDestroy() {
    mainThread = std::thread::id();
}

} // namespace yard
