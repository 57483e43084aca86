#pragma once

#include <map>

#include "engine/reflect/TypeBuilder.h"

namespace yard {

/// Finds types by name, for content and settings that name them. Each folder adds its types in one function,
/// `Register<Folder>Types`; adding a type twice is harmless. Fill it before the engine starts.
class TypeRegistry {
public:
    static TypeRegistry& Global();

    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    /// Throws if another type has the same full name.
    void Add(const TypeInfo& type);

    /// By full name, or by short name where only one type has it.
    const TypeInfo* Find(std::string_view name) const;
    /// In the order they were added.
    const std::vector<const TypeInfo*>& All() const { return _types; }

    /// The description of a C++ type, if it has been made; it need not have been added.
    static const TypeInfo* FindNative(const std::type_info& native);

private:
    std::vector<const TypeInfo*> _types;
    std::map<std::string, const TypeInfo*, std::less<>> _byFullName;
    std::map<std::string, const TypeInfo*, std::less<>> _byShortName; ///< Null where the name is ambiguous.
};

/// The description of an object's real type, falling back to `T`.
template <class T>
const TypeInfo& DynamicTypeOf(const T& object) {
    const TypeInfo* type = TypeRegistry::FindNative(typeid(object));
    return type ? *type : TypeOf<T>();
}

} // namespace yard
