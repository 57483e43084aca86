#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace yard {

/// What makes two delegates the same one.
struct DelegateKey {
    const void* owner = nullptr;
    ObjectId life;
    std::array<std::uintptr_t, 2> operation{};

    bool operator==(const DelegateKey&) const = default;

    /// An operation that equals no other.
    static std::array<std::uintptr_t, 2> Unique();
    template <class Pointer>
    static std::array<std::uintptr_t, 2> Operation(Pointer pointer) {
        std::array<std::uintptr_t, 2> bytes{};
        static_assert(sizeof pointer <= sizeof bytes);
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
        return bytes;
    }
    template <class T>
    static const void* Address(const T* owner) {
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(owner);
        return owner;
    }
};

template <class Signature>
class Delegate;

/// A callback that can be compared, and that does nothing once its owner (if that is an Object) is destroyed.
///
///     {this, &Lamp::Switch}      equals any other made from the same owner and method
///     {this, [this] { ... }}     dies with its owner; equals only its copies
///     [] { ... }                 has no owner
///
/// Calling an empty or dead delegate is harmless and gives a default result.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<R, F&, Args...>) Delegate(F callable) {
        if constexpr (std::is_pointer_v<F>) {
            _key.operation = DelegateKey::Operation(callable);
        } else {
            _key.operation = DelegateKey::Unique();
        }
        _call = std::move(callable);
    }

    template <class T, class F>
    Delegate(T* owner, F callable) : _key{DelegateKey::Address(owner), IdentityOf(owner), {}} {
        if constexpr (std::is_member_function_pointer_v<F>) {
            _key.operation = DelegateKey::Operation(callable);
            _call = [owner, callable](Args... args) -> R {
                return static_cast<R>((owner->*callable)(std::forward<Args>(args)...));
            };
        } else {
            _key.operation = DelegateKey::Unique();
            _call = std::move(callable);
        }
    }

    /// There is something to call, and its owner still exists.
    explicit operator bool() const { return _call && !_key.life.IsDead(); }
    R operator()(Args... args) const { return *this ? _call(std::forward<Args>(args)...) : R(); }
    bool operator==(const Delegate& other) const { return _key == other._key; }
    const DelegateKey& Key() const { return _key; }

private:
    DelegateKey _key;
    std::function<R(Args...)> _call;
};

using Action = Delegate<void()>;

/// An ordered list of handlers: `event += {this, &Lamp::Switch}`, `event -= ...`, `event(args)`.
/// Raising walks a snapshot, so a handler may change the list or destroy the event; one that throws is logged and
/// the rest still run.
template <class... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;

    void operator+=(Handler handler) {
        if (!handler) return;
        auto& handlers = Edit();
        // Forget dead owners whenever the list is about to grow.
        if (handlers.size() == handlers.capacity()) std::erase_if(handlers, [](const Handler& h) { return !h; });
        handlers.push_back(std::move(handler));
    }
    /// Removes the last equal handler, if there is one.
    void operator-=(const Handler& handler) {
        auto& handlers = Edit();
        for (auto at = handlers.end(); at != handlers.begin();) {
            if (*--at == handler) {
                handlers.erase(at);
                return;
            }
        }
    }
    template <class T>
    void RemoveOwner(const T* owner) {
        std::erase_if(Edit(), [&](const Handler& h) { return h.Key().owner == DelegateKey::Address(owner); });
    }
    void Clear() { _handlers.reset(); }
    bool Empty() const { return !_handlers || _handlers->empty(); }

    void operator()(Args... args) const {
        if (const auto snapshot = _handlers) {
            for (const Handler& handler : *snapshot) Guarded([&] { handler(args...); });
        }
    }

private:
    std::vector<Handler>& Edit() {
        if (!_handlers) _handlers = std::make_shared<std::vector<Handler>>();
        if (_handlers.use_count() > 1) _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace yard
