/*
 * Carries a plug-in callback to a handler of the game. `MakeProxy` builds the object that the
 * plug-in holds; its `Invoke` checks the method name and hands the arguments to `DynamicInvoke`,
 * which runs the handler at once or gives it to the scheduler.
 */
#include "platform/native/WuxAndroidJavaCallback.h"

#include "engine/scene/SceneObject.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/scheduler/ThreadDispatcher.h"

namespace yard {
namespace {

/// The target of delayed callbacks. It belongs to the scene it was made in, and they are dropped with it.
Ref<SceneObject> dummyObject;

} // namespace

void WuxAndroidCallback::Setup(HostFunction handler, float delay) {
    _proxyCallback = std::move(handler);
    _time = delay;
}

void WuxAndroidCallback::DynamicInvoke(const HostArguments& arguments) const {
    if (!_proxyCallback) return;
    if (_time < 0) {
        _proxyCallback(arguments);
        return;
    }
    // Handler and arguments are copied into the lambda, so a delayed delivery does not depend on
    // this object or the caller's argument list still existing.
    const auto deliver = [handler = _proxyCallback, arguments] { handler(arguments); };
    Scheduler::Instance().CallMethodWithDelay(dummyObject.Get(), deliver, _time, true);
}

WuxAndroidJavaCallback::JavaProxyCallback::JavaProxyCallback(HostFunction handler, float delay)
    : HostProxy(QUORKIT_INTERFACE_CALLBACK), _proxyCallback(std::move(handler), delay) {
    // Made here because proxies are created on the main thread, while a callback may arrive on
    // another. Once the old object is gone, the next proxy makes a new one.
    if (!dummyObject) dummyObject = SceneObject::Create("AndroidCallbacksDummy");
}

void WuxAndroidJavaCallback::JavaProxyCallback::Invoke(std::string_view method, const HostArguments& arguments) {
    if (method != "OnCallback") throw HostCallError(InterfaceName() + " has no method " + std::string(method));
    OnCallback(arguments);
}

HostProxyPtr WuxAndroidJavaCallback::MakeProxy(HostFunction handler, float delay) {
    HostProxyPtr proxy;
    ThreadDispatcher::CheckThreadAttach([&] { proxy = std::make_shared<JavaProxyCallback>(handler, delay); });
    return proxy;
}

} // namespace yard
