#pragma once

#include "host/runtime/HostFunction.h"
#include "host/runtime/HostProxy.h"
#include "platform/foundation/interop/JsonArgument.h"

/// Callbacks in the form that the foundation's library on the host takes: proxies with the one method "onComplete".
namespace yard::proxy_interop {

template <typename... Arguments>
inline constexpr const char* kDefaultInterface = nullptr;
template <>
inline constexpr const char* kDefaultInterface<> = "org.orrery.foundation.callbacks.EngineVoidCallback";
template <>
inline constexpr const char* kDefaultInterface<bool> = "org.orrery.foundation.callbacks.EngineBooleanCallback";
template <>
inline constexpr const char* kDefaultInterface<int32_t> = "org.orrery.foundation.callbacks.EngineInt32Callback";
template <>
inline constexpr const char* kDefaultInterface<HostText> = "org.orrery.foundation.callbacks.EngineStringCallback";
inline constexpr const char* kJsonInterface = "org.orrery.foundation.callbacks.EngineJsonCallback";

template <typename... Arguments>
class TypedCallbackWrapperBase : public HostProxy {
public:
    void Invoke(std::string_view method, const HostArguments& arguments) final {
        if (method != "onComplete") throw HostCallError(InterfaceName() + " has no method " + std::string(method));
        MakeHostFunction(std::function([this](Arguments... values) { onComplete(values...); }))(arguments);
    }

    virtual void onComplete(Arguments... arguments) = 0;

protected:
    explicit TypedCallbackWrapperBase(std::string_view interfaceName = kDefaultInterface<Arguments...>)
        : HostProxy(interfaceName) {}
};

template <typename... Arguments>
class TypedCallbackWrapper final : public TypedCallbackWrapperBase<Arguments...> {
public:
    using Callback = std::function<void(Arguments...)>;

    explicit TypedCallbackWrapper(Callback callback) : _callback(std::move(callback)) {}
    TypedCallbackWrapper(std::string_view interfaceName, Callback callback)
        : TypedCallbackWrapperBase<Arguments...>(interfaceName), _callback(std::move(callback)) {}

    void onComplete(Arguments... arguments) override {
        if (_callback) _callback(arguments...);
    }

private:
    Callback _callback;
};

using VoidCallbackWrapperBase = TypedCallbackWrapperBase<>;
using BooleanCallbackWrapperBase = TypedCallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = TypedCallbackWrapperBase<int32_t>;
using StringCallbackWrapperBase = TypedCallbackWrapperBase<HostText>;

using VoidCallbackWrapper = TypedCallbackWrapper<>;
using BooleanCallbackWrapper = TypedCallbackWrapper<bool>;
using Int32CallbackWrapper = TypedCallbackWrapper<int32_t>;
using StringCallbackWrapper = TypedCallbackWrapper<HostText>;

/// Receives JSON text and hands the callback the record it holds.
template <typename T>
class JsonCallbackWrapper final : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(std::function<void(T)> callback)
        : StringCallbackWrapperBase(kJsonInterface), _callback(std::move(callback)) {}

    void onComplete(HostText text) override {
        if (_callback) _callback(ParseJsonArgument<T>(text.value_or("")));
    }

private:
    std::function<void(T)> _callback;
};

} // namespace yard::proxy_interop
