#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace yard {

/// A type as a value: it can be compared, hashed and left empty.
using TypeId = const TypeInfo*;

namespace detail {
using PartFinder = void* (*)(const TypeInfo& objectType, void* object);
TypeId RememberPartFinder(TypeId type, PartFinder finder);
} // namespace detail

template <class T>
TypeId TypeIdOf() {
    static const TypeId id = detail::RememberPartFinder(
        &TypeOf<T>(), [](const TypeInfo& objectType, void* object) -> void* { return objectType.As<T>(object); });
    return id;
}

/// The `target` part of an object, or null. A target that came from TypeIdOf is found even where the class did not
/// declare it as a base, so services need not declare their interfaces, and may inherit them virtually.
void* CastObject(void* object, TypeId objectType, TypeId target);

} // namespace yard
