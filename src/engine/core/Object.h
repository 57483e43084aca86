#pragma once

#include <cstdint>
#include <type_traits>

namespace yard {

/// Names one Object for ever. Serials rise in order of creation and are never reused; 0 names nothing.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t serial = 0;

    bool IsAlive() const { return serial != 0 && liveSerials[index] == serial; }
    /// It named an object once, and that object is gone.
    bool IsDead() const { return serial != 0 && liveSerials[index] != serial; }
    bool operator==(const ObjectId&) const = default;

    static constexpr std::uint32_t kMaxObjects = 1u << 22;
    static std::uint32_t liveSerials[kMaxObjects];
};

/// Base of whatever a Ref can point at. Deriving from it is also what makes a class's delegates and member
/// coroutines stop with it, so services and interface elements do so too. A copy is a new object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Retire(); }

    ObjectId Identity() const { return _id; }
    /// Unique in the process.
    int InstanceId() const { return static_cast<int>(_id.serial); }

protected:
    /// Makes every Ref to this object read as null, ahead of its destructor.
    void Retire();

private:
    ObjectId _id;
};

/// The identity of `target` if it is an Object, also when seen through an interface; otherwise none.
template <class T>
ObjectId IdentityOf(const T* target) {
    const Object* object = nullptr;
    if constexpr (std::is_convertible_v<const T*, const Object*>) {
        object = target;
    } else if constexpr (std::is_polymorphic_v<T>) {
        object = dynamic_cast<const Object*>(target);
    }
    return object ? object->Identity() : ObjectId{};
}

} // namespace yard
