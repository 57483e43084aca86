#pragma once

#include <optional>

#include "engine/reflect/TypeBuilder.h"

namespace yard {

/// A type as a value: it can be compared, hashed and left empty.
using TypeId = const TypeInfo*;

namespace detail {

/// The `T` part of an object; nothing if its type has none. A null object gives a null part.
using PartFinder = std::optional<void*> (*)(const TypeInfo& objectType, void* object);

template <class T>
std::optional<void*> FindPart(const TypeInfo& objectType, void* object) {
    try {
        objectType.throwPointer(object);
    } catch (T* part) {
        return part;
    } catch (...) {
        return std::nullopt;
    }
    return std::nullopt;
}

TypeId RememberPartFinder(TypeId type, PartFinder finder);

} // namespace detail

template <class T>
TypeId TypeIdOf() {
    static const TypeId id = detail::RememberPartFinder(&TypeOf<T>(), &detail::FindPart<T>);
    return id;
}

/// The `target` part of an object, or null. A target that came from TypeIdOf is found even where the class did not
/// declare it as a base, so services need not declare their interfaces, and may inherit them virtually.
void* CastObject(void* object, TypeId objectType, TypeId target);
/// Whether CastObject would find that part.
bool IsAssignable(TypeId objectType, TypeId target);

} // namespace yard
