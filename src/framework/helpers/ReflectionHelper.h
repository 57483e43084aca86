/*
 * Reads, writes and binds members that are known by name at run time. Values pass through untyped
 * pointers, so detail::Read and detail::Write compare the exact type before they cast. Methods
 * take another path: a class lists them in a CallableMethods attribute, and CreateDelegateToMethod
 * finds the entry by name, staticness and signature and ties it to an object. The callables made
 * here keep plain pointers, so the object must outlive them.
 */
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Errors.h"

namespace yard {

/// The attribute that lets ReflectionHelper bind a class's methods, static or not and of any signature, by name:
///
///     type.Attribute(CallableMethods().Add("Scale", &Ruler::Scale));
class CallableMethods {
public:
    /// Makes the callable for one object of `type`.
    template <class Signature>
    using Binder = std::function<std::function<Signature>(const TypeInfo& type, void* object)>;

    // A static function needs neither type nor object, so its binder ignores both and hands back
    // the function.
    template <class R, class... Args>
    CallableMethods& Add(std::string name, R (*function)(Args...)) {
        return Add<R(Args...)>(std::move(name), true, [function](const TypeInfo&, void*) { return function; });
    }
    // Signature is deduced as the method's function type, including a trailing const.
    // PlainSignature strips that, so a const method is found under the same signature as a
    // non-const one.
    template <class Signature, class Owner>
    CallableMethods& Add(std::string name, Signature Owner::*method) {
        using Plain = decltype(PlainSignature(method));
        return Add<std::remove_pointer_t<Plain>>(std::move(name), false, [method](const TypeInfo& type, void* object) {
            // As turns the untyped pointer into one to Owner, and bind_front stores that pointer,
            // not a copy of the object.
            return std::bind_front(method, type.As<Owner>(object));
        });
    }

    template <class Signature>
    const Binder<Signature>* Find(std::string_view name, bool isStatic) const {
        // Overloads may share a name: an entry with another signature is passed over, and the
        // first full match in order of registration wins.
        for (const Entry& entry : _entries) {
            if (entry.name != name || entry.isStatic != isStatic) continue;
            // any_cast needs the exact type: a method added as int(int) is not found as int(long).
            if (const auto* binder = std::any_cast<Binder<Signature>>(&entry.binder)) return binder;
        }
        return nullptr;
    }

private:
    // The any holds a Binder of the entry's own signature, which lets one list keep methods of
    // differing signatures.
    struct Entry {
        std::string name;
        bool isStatic;
        std::any binder;
    };

    // Declared without a body because it is used in decltype alone, to compute a type.
    template <class R, class Owner, class... Args>
    static auto PlainSignature(R (Owner::*)(Args...)) -> R (*)(Args...);
    template <class R, class Owner, class... Args>
    static auto PlainSignature(R (Owner::*)(Args...) const) -> R (*)(Args...);

    template <class Signature>
    CallableMethods& Add(std::string name, bool isStatic, Binder<Signature> binder) {
        _entries.push_back({std::move(name), isStatic, std::move(binder)});
        // Returning the attribute itself allows calls to Add to be chained.
        return *this;
    }

    std::vector<Entry> _entries;
};

/// Described members by name. `object` points at exactly `type`; a null object asks for a static member.
/// A missing member reads as nothing and is not written; one of another value type throws InvalidCastError.
namespace ReflectionHelper {

/// As opposed to a property.
bool IsField(const MemberInfo& member);
const MemberInfo* GetFieldInfo(const TypeInfo* type, const void* object, std::string_view name);
const MemberInfo* GetPropertyInfo(const TypeInfo* type, const void* object, std::string_view name);

namespace detail {

void RequireValueType(const MemberInfo& member, const std::type_info& wanted);

// T must be the member's exact value type, since no conversion takes place: an int member read as
// float throws.
template <class T>
std::optional<T> Read(const MemberInfo* member, const void* object) {
    if (!member) return std::nullopt;
    RequireValueType(*member, typeid(T));
    std::optional<T> result;
    // The value is copied inside the callback, so the result does not depend on the pointer
    // afterwards.
    member->Read(object, [&](const void* value) { result = *static_cast<const T*>(value); });
    return result;
}

template <class T>
void Write(const MemberInfo* member, void* object, const T& value) {
    // Comes before the type check, so a missing or read-only member is ignored whatever T is.
    if (!member || !member->IsWritable()) return;
    RequireValueType(*member, typeid(T));
    member->Edit(object, [&](void* target) { *static_cast<T*>(target) = value; });
}

/// False, or an ArgumentError, when the binding does not fit.
bool CheckBinding(bool fits, std::string_view name, bool throwOnBindFailure);

} // namespace detail

template <class T>
std::optional<T> GetFieldValue(const TypeInfo* type, const void* object, std::string_view name) {
    return detail::Read<T>(GetFieldInfo(type, object, name), object);
}

template <class T>
std::optional<T> GetPropertyValue(const TypeInfo* type, const void* object, std::string_view name) {
    return detail::Read<T>(GetPropertyInfo(type, object, name), object);
}

// T is deduced from the value: passing 1 for a float field asks for an int and throws
// InvalidCastError, while 1.0f fits.
template <class T>
void SetFieldValue(const TypeInfo* type, void* object, std::string_view name, const T& value) {
    detail::Write(GetFieldInfo(type, object, name), object, value);
}

template <class T>
void SetPropertyValue(const TypeInfo* type, void* object, std::string_view name, const T& value) {
    detail::Write(GetPropertyInfo(type, object, name), object, value);
}

/// These three give an empty callable when the name or the signature does not fit, unless they are told to throw.
template <class Signature>
std::function<Signature> CreateDelegateToMethod(const TypeInfo& type, std::string_view name,
                                                bool throwOnBindFailure = true, void* instance = nullptr) {
    // Null for a type without the attribute, which then counts as a failed binding.
    const auto* methods = type.FindAttribute<CallableMethods>();
    // A null instance asks for a static method.
    const auto* binder = methods ? methods->Find<Signature>(name, instance == nullptr) : nullptr;
    // Beyond this check the binder is not null.
    if (!detail::CheckBinding(binder != nullptr, name, throwOnBindFailure)) return {};
    return (*binder)(type, instance);
}

template <class T>
std::function<T()> CreateDelegateToPropertyGet(const TypeInfo& type, const void* object, std::string_view name,
                                               bool throwOnBindFailure = true) {
    const MemberInfo* property = GetPropertyInfo(&type, object, name);
    // The type is compared here so that a mismatch shows when the callable is made, not at its
    // first call.
    if (!detail::CheckBinding(property && *property->valueType().native == typeid(T), name, throwOnBindFailure))
        return {};
    // Reads the property afresh on each call.
    return [property, object] { return *detail::Read<T>(property, object); };
}

template <class T>
std::function<void(const T&)> CreateDelegateToPropertySet(const TypeInfo& type, void* object, std::string_view name,
                                                          bool throwOnBindFailure = true) {
    const MemberInfo* property = GetPropertyInfo(&type, object, name);
    // Write silently ignores a read-only property, so writability is made part of the binding.
    const bool fits = property && property->IsWritable() && *property->valueType().native == typeid(T);
    if (!detail::CheckBinding(fits, name, throwOnBindFailure)) return {};
    return [property, object](const T& value) { detail::Write(property, object, value); };
}

} // namespace ReflectionHelper

} // namespace yard
