#pragma once

#include <functional>

#include "engine/core/Log.h"
#include "framework/helpers/Errors.h"
#include "platform/foundation/interop/CallbackWrapper.h"
#include "platform/foundation/interop/JsonArgument.h"

namespace yard::native_interop {

/// What a native library is handed: it calls `function(context, arguments...)`, on any thread.
template <typename... Arguments>
struct CallbackRecord {
    using Function = void (*)(CallbackToken context, Arguments...);

    CallbackToken context = 0;
    Function function = nullptr;

    /// For a function that needs no wrapper.
    static CallbackRecord ForStaticMethod(Function function) { return {0, function}; }
};

template <typename... Arguments>
class TypedCallbackWrapperBase : public CallbackWrapper {
public:
    using Record = CallbackRecord<Arguments...>;

    Record GetCallback() { return {ToIntPtr(), &Invoke}; }

    static Record ToCallback(const std::shared_ptr<TypedCallbackWrapperBase>& wrapper) {
        if (!wrapper) throw ArgumentNullError("wrapper");
        return wrapper->GetCallback();
    }

    /// The entry that native code calls. Nothing may be thrown back into it: what the callback throws is logged.
    static void Invoke(CallbackToken context, Arguments... arguments) noexcept {
        Guarded(
            [&] {
                if (const auto wrapper = FromIntPtr<TypedCallbackWrapperBase>(context)) wrapper->OnInvoke(arguments...);
            },
            "a native callback");
    }

protected:
    using CallbackWrapper::CallbackWrapper;

    virtual void OnInvoke(Arguments... arguments) = 0;
};

template <typename... Arguments>
class TypedCallbackWrapper final : public TypedCallbackWrapperBase<Arguments...> {
public:
    explicit TypedCallbackWrapper(std::function<void(Arguments...)> callback,
                                  CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : TypedCallbackWrapperBase<Arguments...>(options), _callback(std::move(callback)) {}

private:
    void OnInvoke(Arguments... arguments) override {
        if (_callback) _callback(arguments...);
    }

    std::function<void(Arguments...)> _callback;
};

using VoidCallback = CallbackRecord<>;
using BooleanCallback = CallbackRecord<bool>;
using Int32Callback = CallbackRecord<int32_t>;
using StringCallback = CallbackRecord<const char*>;

using VoidCallbackWrapperBase = TypedCallbackWrapperBase<>;
using BooleanCallbackWrapperBase = TypedCallbackWrapperBase<bool>;
using Int32CallbackWrapperBase = TypedCallbackWrapperBase<int32_t>;
using StringCallbackWrapperBase = TypedCallbackWrapperBase<const char*>;

using VoidCallbackWrapper = TypedCallbackWrapper<>;
using BooleanCallbackWrapper = TypedCallbackWrapper<bool>;
using Int32CallbackWrapper = TypedCallbackWrapper<int32_t>;
using StringCallbackWrapper = TypedCallbackWrapper<const char*>;

/// Receives JSON text and hands the callback the record it holds.
template <typename T>
class JsonCallbackWrapper final : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(std::function<void(T)> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), _callback(std::move(callback)) {}

private:
    void OnInvoke(const char* text) override {
        if (_callback) _callback(ParseJsonArgument<T>(text ? text : ""));
    }

    std::function<void(T)> _callback;
};

} // namespace yard::native_interop
