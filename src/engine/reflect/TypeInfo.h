#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/FunctionRef.h"

namespace yard {

class TypeInfo;
struct ValueType;

using TypeGetter = const TypeInfo& (*)();
/// Room for any pointer to a member.
using MemberPointer = std::array<std::byte, 2 * sizeof(void*)>;

/// Data attached to a type or a member, looked up by its C++ type.
class Attributes {
public:
    void Add(std::any attribute) { _items.push_back(std::move(attribute)); }
    template <class A>
    const A* Find() const {
        for (const std::any& item : _items) {
            if (const A* found = std::any_cast<A>(&item)) return found;
        }
        return nullptr;
    }

private:
    std::vector<std::any> _items;
};

/// A field or property. `object` points at the type that lists the member, and is ignored by a static one.
struct MemberInfo {
    std::string name;
    const ValueType& (*valueType)() = nullptr;
    bool isStatic = false;
    Attributes attributes;

    /// Shows the value to `visit`.
    void Read(const void* object, FunctionRef<void(const void*)> visit) const;
    /// Lets `change` alter the value; a property's setter then runs.
    void Edit(void* object, FunctionRef<void(void*)> change) const;
    /// A member without a setter can be inspected, but is not stored or cloned.
    bool IsWritable() const { return edit != nullptr; }
    /// Adds an attribute: `type.Field("volume", &Settings::volume).With(Range{0, 1})`.
    MemberInfo& With(std::any attribute);

    std::ptrdiff_t ownerOffset = 0; ///< From the listing type to the base that declares the member.
    MemberPointer getter{}, setter{};
    void (*read)(const MemberInfo&, const void* owner, FunctionRef<void(const void*)>) = nullptr;
    void (*edit)(const MemberInfo&, void* owner, FunctionRef<void(void*)>) = nullptr;
};

/// A method with at most one parameter, callable by name: the handler of a named message or a control's action.
struct MethodInfo {
    std::string name;
    const std::type_info* parameter = nullptr;     ///< Null if it takes none.
    const ValueType& (*parameterType)() = nullptr; ///< Set when the parameter is a bool, number, enumeration or string.
    Attributes attributes;

    /// `argument` points at a value of exactly the parameter's type.
    void Invoke(void* object, const void* argument) const {
        invoke(*this, static_cast<std::byte*>(object) + ownerOffset, argument);
    }
    MethodInfo& With(std::any attribute);

    std::ptrdiff_t ownerOffset = 0;
    MemberPointer pointer{};
    void (*invoke)(const MethodInfo&, void* owner, const void* argument) = nullptr;
};

/// A dependency of a constructor or of an injection method.
struct Parameter {
    TypeGetter type = nullptr; ///< For a list, the type of its elements.
    bool isList = false;
};

/// The value for a Parameter: pointers to exactly its type.
struct Argument {
    std::shared_ptr<void> one;
    std::vector<std::shared_ptr<void>> many;
};

/// The object, sharing ownership of what it was made or injected with: a service that keeps a reference to another
/// thus lives no longer than that one, whichever scope's cache lets go of it first.
std::shared_ptr<void> KeepingArguments(std::shared_ptr<void> object, std::span<const Argument> arguments);

struct ConstructorInfo {
    std::vector<Parameter> parameters;
    std::shared_ptr<void> (*invoke)(std::span<const Argument>) = nullptr;
};

struct InjectorInfo {
    std::vector<Parameter> parameters;

    void Invoke(void* object, std::span<const Argument> arguments) const {
        invoke(*this, static_cast<std::byte*>(object) + ownerOffset, arguments);
    }

    std::ptrdiff_t ownerOffset = 0;
    MemberPointer pointer{};
    void (*invoke)(const InjectorInfo&, void* owner, std::span<const Argument>) = nullptr;
};

struct Enumerator {
    std::string name;
    std::int64_t value = 0;
    std::string description;
};

/// What is known about one type. There is one per type, so compare their addresses. See TypeBuilder.h.
class TypeInfo {
public:
    struct BaseInfo {
        const TypeInfo* type;
        std::ptrdiff_t offset;
    };

    std::string name;     ///< The last piece of the full name: "Rigidbody".
    std::string fullName; ///< With dotted qualifiers. From the C++ name, unless Describe declares another.
    const std::type_info* native = nullptr;
    std::size_t index = 0; ///< Dense, for side tables.
    bool isAbstract = false;
    int executionOrder = 0;

    std::vector<BaseInfo> bases; ///< The direct ones.
    std::vector<const TypeInfo*> templateArguments;
    /// These three include what the bases declare, bases first.
    std::vector<MemberInfo> members;
    std::vector<MethodInfo> methods;
    std::vector<InjectorInfo> injectors;
    /// The declared ones; failing those, the default constructor if there is one.
    std::vector<ConstructorInfo> constructors;
    std::vector<Enumerator> enumerators;
    Attributes attributes;

    /// `new T()`, and the matching delete; null without a default constructor.
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    /// Throws a pointer to the object, so that a handler can catch it as any of its C++ bases.
    void (*throwPointer)(void*) = nullptr;

    /// Itself or one of its declared bases, however far up.
    bool Is(const TypeInfo& other) const;
    /// The `target` part of an object of this type; null if that is not a declared base.
    void* Cast(void* object, const TypeInfo& target) const;
    std::shared_ptr<void> Cast(const std::shared_ptr<void>& object, const TypeInfo& target) const;
    /// The `T` part of an object of this type, whether or not the base was declared; null if it has none. Slow.
    template <class T>
    T* As(void* object) const {
        try {
            if (object) throwPointer(object);
        } catch (T* found) {
            return found;
        } catch (...) {
            return nullptr;
        }
        return nullptr;
    }
    /// Default-constructs; throws if that is impossible.
    std::shared_ptr<void> CreateShared() const;

    /// An exact match first, then one that differs only in case.
    const MemberInfo* FindMember(std::string_view memberName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;
    /// Its own attribute, or else the first one among its bases.
    template <class A>
    const A* FindAttribute() const {
        if (const A* own = attributes.Find<A>()) return own;
        for (const BaseInfo& base : bases) {
            if (const A* inherited = base.type->FindAttribute<A>()) return inherited;
        }
        return nullptr;
    }
};

/// The description of `T`, made on first use. Defined in TypeBuilder.h.
template <class T>
const TypeInfo& TypeOf();

template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;
class TypeRegistry;

} // namespace yard
