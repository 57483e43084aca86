#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Object.h"

namespace yard {

class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(bool wasDestroyed);

/// A weak handle to an Object, or to an interface that an Object implements. It reads as null once the object is
/// destroyed and throws if it is then used. Two Refs compare by the object they were made from, even after its end,
/// so they stay good map keys (ordered by creation). `T` may be incomplete wherever no Ref is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _id(IdentityOf(target)) {
        static_assert(std::is_polymorphic_v<T>, "a Ref points at an Object");
        if (target && _id.serial == 0) throw std::logic_error("A Ref was made from something that is not an Object");
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _id(other.Identity()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        if (!_id.IsAlive()) ThrowNullReference(_id.serial != 0);
        return *_target;
    }
    T* operator->() const { return &**this; }
    ObjectId Identity() const { return _id; }
    /// Where the object was, alive or not: only for asking the memory ahead (see Prefetch), never to be read.
    const void* Address() const { return _target; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _id.serial == other.Identity().serial;
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }
    std::strong_ordering operator<=>(const Ref& other) const { return _id.serial <=> other._id.serial; }

private:
    T* _target = nullptr;
    ObjectId _id;
};

/// `*pointer`, throwing as a null Ref does where there is nothing.
template <class T>
T& Required(T* pointer) {
    if (!pointer) ThrowNullReference(false);
    return *pointer;
}
template <class T>
T& Required(const std::shared_ptr<T>& pointer) {
    return Required(pointer.get());
}

} // namespace yard

template <class T>
struct std::hash<yard::Ref<T>> {
    std::size_t operator()(const yard::Ref<T>& ref) const noexcept { return ref.Identity().serial; }
};
