/*
 * Copies the writable, non-static members of one object to another and then makes the copy
 * independent of the original. Each value is first assigned whole, after which `Detach` walks the
 * copy, passes references through `remap` and replaces shared objects by clones. Cloning goes back
 * through `CopyMembers`, so nested shared objects are treated alike.
 */
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

namespace {

using Kind = ValueType::Kind;
using Remap = FunctionRef<Object*(Object*)>;

// True where assignment alone gives an independent copy, as for a list of optional numbers. A
// record always counts as not plain; `Detach` then checks its members one by one.
bool IsPlain(const ValueType& type) {
    switch (type.kind) {
        case Kind::Record:
        case Kind::Reference:
        case Kind::Shared: return false;
        case Kind::List:
        case Kind::Map:
        case Kind::Optional: return IsPlain(type.element());
        default: return true;
    }
}

// The clone is made from the target's actual type, so a derived object keeps its own members. The
// holder is switched to it only after copying, so a failure on the way leaves the holder as it
// was.
void CloneTarget(const ValueType& type, void* shared, Remap remap) {
    const ValueType::Target target = type.target(shared);
    if (!target.object || type.type().FindAttribute<SharedOnCopy>()) return;
    const TypeInfo* actual = TypeRegistry::FindNative(*target.type);
    if (!actual) throw std::logic_error("A kind of " + type.type().name + " has not been registered");
    const std::shared_ptr<void> clone = actual->CreateShared();
    CopyMembers(*actual, clone.get(), target.object, remap);
    type.share(shared, actual->Cast(clone, type.type()));
}

/// Cuts the ties that a value copied by assignment still has with its original.
void Detach(const ValueType& type, void* value, Remap remap) {
    if (IsPlain(type)) return;
    switch (type.kind) {
        case Kind::Record:
            for (const MemberInfo& member : type.type().members) {
                if (!member.IsWritable() || member.isStatic || IsPlain(member.valueType())) continue;
                member.Edit(value, [&](void* inner) { Detach(member.valueType(), inner, remap); });
            }
            break;
        case Kind::Reference:
            if (Object* referent = type.referent(value)) type.refer(value, remap(referent));
            break;
        case Kind::Shared: CloneTarget(type, value, remap); break;
        // Only lists, maps and optionals get here. The keys of a map are left as assigned.
        default: type.forEach(value, [&](void*, void* item) { Detach(type.element(), item, remap); });
    }
}

} // namespace

void CopyMembers(const TypeInfo& type, void* to, const void* from, Remap remap) {
    for (const MemberInfo& member : type.members) {
        if (!member.IsWritable() || member.isStatic) continue;
        const ValueType& valueType = member.valueType();
        member.Read(from, [&](const void* source) {
            member.Edit(to, [&](void* target) {
                valueType.assign(target, source);
                Detach(valueType, target, remap);
            });
        });
    }
}

} // namespace yard
