#pragma once

#include <functional>
#include <tuple>
#include <utility>

#include "host/runtime/HostValue.h"

namespace yard {

/// A function that takes its arguments as a list of host values.
using HostFunction = std::function<HostValue(const HostArguments&)>;

/// Wraps a typed function. The wrapper throws `HostCallError`, without running it, when the list does not match its
/// parameters in number and kinds.
template <typename Result, typename... Parameters>
HostFunction MakeHostFunction(std::function<Result(Parameters...)> function) {
    return [function = std::move(function)](const HostArguments& arguments) -> HostValue {
        if (arguments.size() != sizeof...(Parameters)) throw HostCallError("The number of arguments is wrong");
        [[maybe_unused]] auto next = arguments.begin();
        // A braced list is evaluated from left to right.
        std::tuple<std::decay_t<Parameters>...> values{(next++)->As<std::decay_t<Parameters>>()...};
        if constexpr (std::is_void_v<Result>) {
            std::apply(function, std::move(values));
            return {};
        } else {
            return std::apply(function, std::move(values));
        }
    };
}

} // namespace yard
