#pragma once

#include "host/runtime/HostFunction.h"
#include "host/runtime/HostProxy.h"

namespace yard {

/// Holds a handler of the game and delivers the plug-in's callbacks to it.
class WuxAndroidCallback {
public:
    /// Any negative delay delivers at once, on the thread that calls back.
    static constexpr float kNoDelay = -1;

    explicit WuxAndroidCallback(HostFunction handler = {}, float delay = kNoDelay) { Setup(std::move(handler), delay); }

    /// A delay of 0 or more is in unscaled seconds and delivers on the main thread, through the scheduler.
    void Setup(HostFunction handler, float delay = kNoDelay);
    const HostFunction& ProxyCallback() const { return _proxyCallback; }
    void DynamicInvoke(const HostArguments& arguments) const;

private:
    HostFunction _proxyCallback;
    float _time = kNoDelay;
};

namespace callback_shapes {

template <typename... Parameters>
struct Shape {};

template <typename Candidate, typename... Shapes>
inline constexpr bool kIsAmong = (std::is_same_v<Candidate, Shapes> || ...);

using Text = HostText;

/// The parameter lists that the plug-in's callback interface declares.
template <typename... Parameters>
concept Declared =
    kIsAmong<Shape<Parameters...>, Shape<>, Shape<Text>, Shape<Text, bool>, Shape<Text, int>, Shape<Text, Text>,
             Shape<Text, Text, bool, bool>, Shape<bool>, Shape<int>, Shape<Text, Text, Text, int>,
             Shape<Text, Text, int>, Shape<Text, Text, int, int>, Shape<int, bool>, Shape<HostTextArray>,
             Shape<int, Text, Text>, Shape<int, Text>, Shape<int, int, Text>, Shape<int, int, Text, Text>,
             Shape<int, int, int, Text>, Shape<int, int, int, Text, Text>>;

} // namespace callback_shapes

/// Makes the objects through which the plug-in calls the game back.
class WuxAndroidJavaCallback {
    /// Keeps the parameters from being deduced, so that a lambda can be passed.
    template <typename... Parameters>
    struct Handler {
        using Type = std::function<void(Parameters...)>;
    };

public:
    class JavaProxyCallback final : public HostProxy {
    public:
        static constexpr std::string_view QUORKIT_INTERFACE_CALLBACK = "com.quorkit.WuxActivity.IQuorkitCallback";

        JavaProxyCallback(HostFunction handler, float delay);

        void Invoke(std::string_view method, const HostArguments& arguments) override;
        void OnCallback(const HostArguments& arguments) const { _proxyCallback.DynamicInvoke(arguments); }

    private:
        WuxAndroidCallback _proxyCallback;
    };

    /// `ProxyCallback<HostText, int>(handler)`, to be passed as an argument of a static call. An empty handler ignores
    /// its callbacks. Main thread only.
    template <typename... Parameters>
    static HostProxyPtr ProxyCallback(typename Handler<Parameters...>::Type handler,
                                      float delay = WuxAndroidCallback::kNoDelay) {
        static_assert(callback_shapes::Declared<Parameters...>, "the plug-in has no callback of this shape");
        return MakeProxy(handler ? MakeHostFunction(std::move(handler)) : HostFunction(), delay);
    }

private:
    static HostProxyPtr MakeProxy(HostFunction handler, float delay);
};

} // namespace yard
