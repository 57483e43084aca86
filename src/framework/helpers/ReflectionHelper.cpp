/*
 * Looks up described members by name and sorts them into fields and properties, and holds the
 * checks that the header's templates share.
 */
#include "framework/helpers/ReflectionHelper.h"

#include <fmt/format.h>

namespace yard::ReflectionHelper {
namespace {

const MemberInfo* FindMember(const TypeInfo* type, std::string_view name, bool isStatic, bool isField) {
    const MemberInfo* member = type ? type->FindMember(name) : nullptr;
    // The kind must fit too: a static member is not found through an object, nor a property when a
    // field is asked for.
    const bool fits = member && member->name == name && member->isStatic == isStatic && IsField(*member) == isField;
    return fits ? member : nullptr;
}

} // namespace

bool IsField(const MemberInfo& member) {
    // Writable without a setter means a field. A read-only member therefore counts as a property.
    return member.IsWritable() && member.setter == MemberPointer();
}

const MemberInfo* GetFieldInfo(const TypeInfo* type, const void* object, std::string_view name) {
    return FindMember(type, name, object == nullptr, true);
}

const MemberInfo* GetPropertyInfo(const TypeInfo* type, const void* object, std::string_view name) {
    return FindMember(type, name, object == nullptr, false);
}

// Must run before an untyped value pointer is cast to the wanted type.
void detail::RequireValueType(const MemberInfo& member, const std::type_info& wanted) {
    if (*member.valueType().native != wanted)
        throw InvalidCastError("The member '" + member.name + "' is of another type.");
}

bool detail::CheckBinding(bool fits, std::string_view name, bool throwOnBindFailure) {
    if (!fits && throwOnBindFailure)
        throw ArgumentError(fmt::format("Nothing named '{}' has the wanted signature.", name));
    return fits;
}

} // namespace yard::ReflectionHelper
