#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "framework/ioc/TypeId.h"

namespace yard {

/// A shared pointer that does not keep its target alive, for an object that something else owns, such as a component.
template <class T>
std::shared_ptr<T> Unowned(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

/// A service of any class. It reads as null once the service, if that is an Object, has been destroyed.
class ServiceObject {
public:
    ServiceObject() = default;
    ServiceObject(std::nullptr_t) {}
    /// `object` points at exactly `type`.
    ServiceObject(std::shared_ptr<void> object, TypeId type);
    template <class T>
    ServiceObject(const std::shared_ptr<T>& object)
        : _object(object), _type(TypeIdOf<T>()), _life(IdentityOf(object.get())) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (object) AdoptRealType(typeid(*object), dynamic_cast<void*>(object.get()));
        }
    }

    /// The object's own class where that has been described, else the class it was given as.
    TypeId Type() const { return _type; }
    explicit operator bool() const { return _object && !_life.IsDead(); }
    bool operator==(const ServiceObject& other) const { return _object == other._object; }

    /// The object as any of its bases, declared or not; null if it is no such thing.
    std::shared_ptr<void> As(TypeId type) const;
    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(As(TypeIdOf<T>()));
    }

private:
    void AdoptRealType(const std::type_info& native, void* whole);

    std::shared_ptr<void> _object;
    TypeId _type = nullptr;
    ObjectId _life;
};

/// The part of every ReadOnlyList that the container fills.
struct ServiceList {
    std::vector<ServiceObject> items;

    /// Null unless `type` is a ReadOnlyList.
    static TypeId ElementType(TypeId type);
};

/// Ask for this type to get every service bound to T, oldest first.
template <class T>
struct ReadOnlyList : ServiceList {
    static void Describe(TypeBuilder<ReadOnlyList>& type) {
        type.template Base<ServiceList>();
        type.template TemplateArgument<T>();
    }

    int Count() const { return static_cast<int>(items.size()); }
    std::shared_ptr<T> operator[](int index) const { return items.at(index).template As<T>(); }
};

} // namespace yard
