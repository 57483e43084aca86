/*
 * Works on finished type descriptions: reads and edits members, walks base classes, looks up
 * entries and creates objects. Objects arrive as untyped pointers, so the address passed must
 * match the description it is used with. Stored offsets then lead to the right part, and stored
 * function pointers do the typed work.
 */
#include "engine/reflect/TypeInfo.h"

#include <algorithm>
#include <stdexcept>

namespace yard {

std::shared_ptr<void> KeepingArguments(std::shared_ptr<void> object, std::span<const Argument> arguments) {
    if (!object || arguments.empty()) return object;
    struct Keeper {
        std::shared_ptr<void> object;
        std::vector<Argument> arguments;
    };
    // Taken before the move below empties object. The result points here, but its reference count
    // belongs to the Keeper, which holds the object and copies of the arguments.
    void* const address = object.get();
    auto keeper = std::make_shared<Keeper>(Keeper{std::move(object), {arguments.begin(), arguments.end()}});
    return {std::move(keeper), address};
}

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

template <class Named>
const Named* FindByName(const std::vector<Named>& items, std::string_view name) {
    // The exact pass covers the whole list first: with "Speed" and "speed" declared in that order,
    // "speed" finds the second and "SPEED" the first.
    auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) {
        found = std::ranges::find_if(items, [&](const Named& item) { return SameIgnoringCase(item.name, name); });
    }
    return found == items.end() ? nullptr : &*found;
}

} // namespace

void MemberInfo::Read(const void* object, FunctionRef<void(const void*)> visit) const {
    // An inherited member is listed by the derived type but read through its declaring base, which
    // the offset reaches. A static one needs no object.
    read(*this, isStatic ? nullptr : static_cast<const std::byte*>(object) + ownerOffset, visit);
}

void MemberInfo::Edit(void* object, FunctionRef<void(void*)> change) const {
    if (!edit) throw std::logic_error("\"" + name + "\" is read-only");
    edit(*this, isStatic ? nullptr : static_cast<std::byte*>(object) + ownerOffset, change);
}

MemberInfo& MemberInfo::With(std::any attribute) {
    attributes.Add(std::move(attribute));
    return *this;
}

MethodInfo& MethodInfo::With(std::any attribute) {
    attributes.Add(std::move(attribute));
    return *this;
}

bool TypeInfo::Is(const TypeInfo& other) const {
    return this == &other || std::ranges::any_of(bases, [&](const BaseInfo& base) { return base.type->Is(other); });
}

// Searches depth first, adding up offsets: a base at 16 whose own base sits at 8 gives object +
// 24. If the target can be reached twice, the first path wins.
void* TypeInfo::Cast(void* object, const TypeInfo& target) const {
    if (this == &target || !object) return object;
    for (const BaseInfo& base : bases) {
        if (void* part = base.type->Cast(static_cast<std::byte*>(object) + base.offset, target)) return part;
    }
    return nullptr;
}

std::shared_ptr<void> TypeInfo::Cast(const std::shared_ptr<void>& object, const TypeInfo& target) const {
    void* part = Cast(object.get(), target);
    // Shares ownership with the original while pointing at the part.
    return part ? std::shared_ptr<void>(object, part) : nullptr;
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    for (const ConstructorInfo& constructor : constructors) {
        if (constructor.parameters.empty()) return constructor.invoke({});
    }
    // DescribeType adds a parameterless constructor only if none was declared, so a type whose
    // constructors all take arguments may still be created below.
    if (!create) throw std::logic_error(fullName + " has no default constructor");
    return {create(), destroy};
}

const MemberInfo* TypeInfo::FindMember(std::string_view memberName) const {
    return FindByName(members, memberName);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &MethodInfo::name);
    return found == methods.end() ? nullptr : &*found;
}

const Enumerator* TypeInfo::FindEnumerator(std::string_view enumeratorName) const {
    return FindByName(enumerators, enumeratorName);
}

const Enumerator* TypeInfo::FindEnumerator(std::int64_t value) const {
    // Where several names share a value, the first declared wins.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

} // namespace yard
