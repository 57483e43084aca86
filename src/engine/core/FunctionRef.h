#pragma once

#include <type_traits>
#include <utility>

namespace yard {

template <class Signature>
class FunctionRef;

/// A callable borrowed for the length of one call. Never store it.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef>) FunctionRef(const F& callable)
        : _target(&callable), _call([](const void* target, Args... args) -> R {
              return (*static_cast<const F*>(target))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return _call(_target, std::forward<Args>(args)...); }

private:
    const void* _target;
    R (*_call)(const void*, Args...);
};

} // namespace yard
