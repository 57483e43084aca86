#pragma once

#include <cstring>
#include <utility>

#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/ValueType.h"

namespace yard {

namespace detail {

template <class Pointer>
MemberPointer Pack(Pointer pointer) {
    MemberPointer bytes{};
    static_assert(sizeof pointer <= sizeof bytes);
    std::memcpy(bytes.data(), &pointer, sizeof pointer);
    return bytes;
}
template <class Pointer>
Pointer Unpack(const MemberPointer& bytes) {
    Pointer pointer;
    std::memcpy(&pointer, bytes.data(), sizeof pointer);
    return pointer;
}

/// How a dependency is passed: T&, T*, Ref<T>, shared_ptr<T> or vector<shared_ptr<T>>.
template <class T>
struct Dependency {
    static Parameter Describe() { return {&TypeOf<T>}; }
    static T& From(const Argument& argument) { return Required(static_cast<T*>(argument.one.get())); }
};
template <class T>
struct Dependency<T*> : Dependency<std::remove_const_t<T>> {
    static T* From(const Argument& argument) { return static_cast<T*>(argument.one.get()); }
};
template <class T>
struct Dependency<Ref<T>> : Dependency<T*> {};
template <class T>
struct Dependency<std::shared_ptr<T>> : Dependency<T> {
    static std::shared_ptr<T> From(const Argument& argument) { return std::static_pointer_cast<T>(argument.one); }
};
template <class T>
struct Dependency<std::vector<std::shared_ptr<T>>> {
    static Parameter Describe() { return {&TypeOf<T>, true}; }
    static std::vector<std::shared_ptr<T>> From(const Argument& argument) {
        std::vector<std::shared_ptr<T>> items;
        for (const auto& item : argument.many) items.push_back(std::static_pointer_cast<T>(item));
        return items;
    }
};

template <class... Params, class Call>
decltype(auto) CallWith(std::span<const Argument> arguments, Call call) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return call(Dependency<std::remove_cvref_t<Params>>::From(arguments[I])...);
    }
    (std::index_sequence_for<Params...>());
}

void SetTypeName(TypeInfo& type, std::string_view fullName);
void Inherit(TypeInfo& type, const TypeInfo& base, std::ptrdiff_t offset);
MemberInfo& AddMember(TypeInfo& type, std::string_view name, const ValueType& (*valueType)());
MethodInfo& AddMethod(TypeInfo& type, std::string_view name);
/// Makes the description of a type; `signature` is a compiler's function name that spells the type out.
const TypeInfo& BuildType(const std::type_info& native, std::string_view signature, void (*describe)(TypeInfo&));

} // namespace detail

/// Handed to `static void T::Describe(TypeBuilder<T>& type)`. Include this header only where that is defined.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

    /// Replaces the name taken from C++, where a stored or shown name must differ: "Modules.Ads.Wrapper".
    void Named(std::string_view fullName) { detail::SetTypeName(_type, fullName); }

    /// Takes over the members, methods, injection methods, attributes and execution order of a non-virtual base.
    /// Call it first.
    template <class B>
    void Base() {
        static_assert(
            requires(B * base) { static_cast<T*>(base); }, "not a base, or a virtual one");
        constexpr std::uintptr_t kAnyAddress = 0x10000;
        const auto base = reinterpret_cast<std::uintptr_t>(static_cast<B*>(reinterpret_cast<T*>(kAnyAddress)));
        detail::Inherit(_type, TypeOf<B>(), static_cast<std::ptrdiff_t>(base - kAnyAddress));
    }

    template <class A>
    void TemplateArgument() {
        _type.templateArguments.push_back(&TypeOf<A>());
    }
    void Attribute(std::any attribute) { _type.attributes.Add(std::move(attribute)); }
    /// Components with a lower order get each hook first. The default is 0.
    void ExecutionOrder(int order) { _type.executionOrder = order; }

    /// Read from JSON, written to it and copied when an object is cloned.
    template <class V, class Owner>
    MemberInfo& Field(std::string_view name, V Owner::*field) {
        using Pointer = V T::*;
        MemberInfo& member = detail::AddMember(_type, name, &ValueTypeOf<V>);
        member.getter = detail::Pack<Pointer>(field);
        member.read = [](const MemberInfo& self, const void* owner, FunctionRef<void(const void*)> visit) {
            visit(&(static_cast<const T*>(owner)->*detail::Unpack<Pointer>(self.getter)));
        };
        member.edit = [](const MemberInfo& self, void* owner, FunctionRef<void(void*)> change) {
            change(&(static_cast<T*>(owner)->*detail::Unpack<Pointer>(self.getter)));
        };
        return member;
    }

    template <class V>
    MemberInfo& StaticField(std::string_view name, V* variable) {
        MemberInfo& member = detail::AddMember(_type, name, &ValueTypeOf<V>);
        member.isStatic = true;
        member.getter = detail::Pack(variable);
        member.read = [](const MemberInfo& self, const void*, FunctionRef<void(const void*)> visit) {
            visit(detail::Unpack<V*>(self.getter));
        };
        member.edit = [](const MemberInfo& self, void*, FunctionRef<void(void*)> change) {
            change(detail::Unpack<V*>(self.getter));
        };
        return member;
    }

    /// A const getter alone: a value to inspect, neither stored nor cloned.
    template <class Getter>
    MemberInfo& Property(std::string_view name, Getter getter) {
        MemberInfo& member = detail::AddMember(_type, name, &ValueTypeOf<Value<Getter>>);
        member.getter = detail::Pack(getter);
        member.read = [](const MemberInfo& self, const void* owner, FunctionRef<void(const void*)> visit) {
            const Value<Getter>& value = (static_cast<const T*>(owner)->*detail::Unpack<Getter>(self.getter))();
            visit(&value);
        };
        return member;
    }

    /// Like a field, but through a getter and a setter. The setter also runs on templates and on clones that have
    /// not been created yet.
    template <class Getter, class Setter>
    MemberInfo& Property(std::string_view name, Getter getter, Setter setter) {
        MemberInfo& member = Property(name, getter);
        member.setter = detail::Pack(setter);
        member.edit = [](const MemberInfo& self, void* owner, FunctionRef<void(void*)> change) {
            T& object = *static_cast<T*>(owner);
            Value<Getter> value = (object.*detail::Unpack<Getter>(self.getter))();
            change(&value);
            (object.*detail::Unpack<Setter>(self.setter))(std::move(value));
        };
        return member;
    }

    /// A handler of the named message, or an operation that templates bind by name.
    template <class R, class Owner, class... Params>
    requires(sizeof...(Params) <= 1) MethodInfo& Method(std::string_view name, R (Owner::*function)(Params...)) {
        using Pointer = R (T::*)(Params...);
        MethodInfo& method = detail::AddMethod(_type, name);
        method.pointer = detail::Pack<Pointer>(function);
        (SetParameter<std::remove_cvref_t<Params>>(method), ...);
        method.invoke = [](const MethodInfo& self, void* owner, [[maybe_unused]] const void* argument) {
            (void)(static_cast<T*>(owner)->*detail::Unpack<Pointer>(self.pointer))(
                *static_cast<const std::remove_cvref_t<Params>*>(argument)...);
        };
        return method;
    }

    /// A constructor for containers to call: `type.Constructor<FileService&, Ref<World>>()`.
    template <class... Params>
    void Constructor() {
        _type.constructors.push_back({{detail::Dependency<std::remove_cvref_t<Params>>::Describe()...},
                                      [](std::span<const Argument> arguments) -> std::shared_ptr<void> {
                                          return detail::CallWith<Params...>(arguments, [](auto&&... values) {
                                              return std::shared_ptr<T>(
                                                  new T(std::forward<decltype(values)>(values)...));
                                          });
                                      }});
    }

    /// A method through which a container hands in dependencies after construction: `type.Inject(&T::Construct)`.
    template <class Owner, class... Params>
    void Inject(void (Owner::*function)(Params...)) {
        using Pointer = void (T::*)(Params...);
        InjectorInfo& injector = _type.injectors.emplace_back();
        injector.parameters = {detail::Dependency<std::remove_cvref_t<Params>>::Describe()...};
        injector.pointer = detail::Pack<Pointer>(function);
        injector.invoke = [](const InjectorInfo& self, void* owner, std::span<const Argument> arguments) {
            detail::CallWith<Params...>(arguments, [&](auto&&... values) {
                (static_cast<T*>(owner)->*detail::Unpack<Pointer>(self.pointer))(
                    std::forward<decltype(values)>(values)...);
            });
        };
    }

private:
    template <class Getter>
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

    template <class P>
    static void SetParameter(MethodInfo& method) {
        method.parameter = &typeid(P);
        if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P> || std::is_same_v<P, std::string>) {
            method.parameterType = &ValueTypeOf<P>;
        }
    }

    TypeInfo& _type;
};

/// Handed to a free function `void Describe(EnumBuilder<E>& type)`, declared beside the enumeration (as a friend, for
/// one nested in a class).
template <class E>
class EnumBuilder {
public:
    struct Entry {
        std::string_view name;
        E value;
        std::string_view description = {};
    };

    explicit EnumBuilder(TypeInfo& type) : _type(type) {}

    void Values(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            _type.enumerators.push_back(
                {std::string(entry.name), static_cast<std::int64_t>(entry.value), std::string(entry.description)});
        }
    }
    /// For an enumeration that counts up from `first`.
    void Names(std::initializer_list<std::string_view> names, std::int64_t first = 0) {
        for (const std::string_view name : names) _type.enumerators.push_back({std::string(name), first++, {}});
    }

private:
    TypeInfo& _type;
};

namespace detail {

template <class T>
void DescribeType(TypeInfo& type) {
    type.isAbstract = std::is_abstract_v<T>;
    type.throwPointer = [](void* object) { throw static_cast<T*>(object); };
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* object) { std::default_delete<T>()(static_cast<T*>(object)); };
    }
    if constexpr (std::is_enum_v<T>) {
        EnumBuilder<T> builder(type);
        if constexpr (requires { Describe(builder); }) Describe(builder);
    } else if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
        TypeBuilder<T> builder(type);
        T::Describe(builder);
    }
    if constexpr (std::is_default_constructible_v<T>) {
        if (type.constructors.empty()) {
            type.constructors.push_back(
                {{}, [](std::span<const Argument>) -> std::shared_ptr<void> { return std::shared_ptr<T>(new T()); }});
        }
    }
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type = detail::BuildType(typeid(T), __PRETTY_FUNCTION__, &detail::DescribeType<T>);
    return type;
}

/// The declared name of a value, or its number as text.
template <class E>
std::string EnumName(E value) {
    const Enumerator* found = TypeOf<E>().FindEnumerator(static_cast<std::int64_t>(value));
    return found ? found->name : std::to_string(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const Enumerator* found = TypeOf<E>().FindEnumerator(name);
    return found ? std::optional(static_cast<E>(found->value)) : std::nullopt;
}

} // namespace yard
