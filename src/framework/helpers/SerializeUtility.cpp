/*
 * Reads marked fields through reflection, records as JSON the ones in which one object differs
 * from another, and puts such records into a target object. DiffFields runs FindFields on both
 * objects and compares the JSON text of the views it gets. These views point at the field values
 * and own nothing, so they are of use only while their object lives. ApplyValue goes the other
 * way: it looks the field up by name and parses the text back into it.
 */
#include "framework/helpers/SerializeUtility.h"

#include <algorithm>

#include "engine/reflect/Serializer.h"
#include "framework/helpers/ReflectionHelper.h"
#include "framework/logging/CustomDebug.h"

namespace yard::Serialization {
namespace {

/// How many bases up the member was first declared.
int DeclarationDepth(const TypeInfo& type, const std::string& name) {
    for (const TypeInfo::BaseInfo& base : type.bases) {
        // Follows the first base that knows the name. A field declared two levels up gives 1 + 1 +
        // 0 = 2, and one of the type's own gives 0.
        if (SerializeUtility::GetDeepField(*base.type, name)) return 1 + DeclarationDepth(*base.type, name);
    }
    return 0;
}

bool IsInstanceField(const MemberInfo& member) {
    return !member.isStatic && ReflectionHelper::IsField(member);
}

} // namespace

void SerializedField::Describe(TypeBuilder<SerializedField>& type) {
    type.Field("field", &SerializedField::field);
    type.Field("jsonValue", &SerializedField::jsonValue);
}

void SerializedField::ApplyValue(DescribedObject target) const {
    // A null target ends up as a null member, so both cases leave at the next line.
    const MemberInfo* member = target.object ? SerializeUtility::GetDeepField(*target.type, field) : nullptr;
    if (!member) return;

    // Read into a spare value first, so that a misfit leaves the field untouched.
    const ValueType& type = member->valueType();
    type.withDefault([&](void* parsed) {
        try {
            detail::ReadText(jsonValue, type, parsed, {});
        } catch (const DataError& error) {
            // Leaves the callback before Edit is reached. Only a DataError is handled here; any
            // other exception passes to the caller.
            return CustomDebug::LogWarningFormat("The value for '{}' does not fit: {}", field, error.what());
        }
        member->Edit(target.object, [&](void* value) { type.assign(value, parsed); });
    });
}

std::string SerializeUtility::FieldValue::ToJson() const {
    return detail::WriteText(*type, value, -1, {});
}

const MemberInfo* SerializeUtility::GetDeepField(const TypeInfo& type, std::string_view name) {
    // Only the first member of that name is looked at. If it is static or no field, the result is
    // null. The pointer refers into `type.members` and is not owned by the caller.
    const auto member = std::ranges::find(type.members, name, &MemberInfo::name);
    return member != type.members.end() && IsInstanceField(*member) ? &*member : nullptr;
}

std::vector<const MemberInfo*> SerializeUtility::GetDeepFields(const TypeInfo& type) {
    std::vector<const MemberInfo*> fields;
    for (const MemberInfo& member : type.members) {
        // The attribute hides a field from this list only. GetDeepField still finds it by name,
        // and so does ApplyValue.
        if (IsInstanceField(member) && !Carries<NonSerializedAttribute>(member.attributes)) fields.push_back(&member);
    }
    // The sort must be stable to keep fields of equal depth in member order: depths 1, 0, 1 become
    // 0, 1, 1 with the two inherited fields unswapped.
    std::ranges::stable_sort(fields, {}, [&](const MemberInfo* field) { return DeclarationDepth(type, field->name); });
    return fields;
}

OrderedMap<std::string, SerializeUtility::FieldValue> SerializeUtility::FindFields(DescribedObject source,
                                                                                   AttributeTest hasAttribute) {
    OrderedMap<std::string, FieldValue> values;
    if (!source.object || !hasAttribute) return values;
    for (const MemberInfo* field : GetDeepFields(*source.type)) {
        if (!hasAttribute(field->attributes)) continue;
        field->Read(source.object, [&](const void* value) { values.Set(field->name, {&field->valueType(), value}); });
    }
    return values;
}

std::vector<SerializedField> SerializeUtility::DiffFields(DescribedObject base, DescribedObject instance,
                                                          AttributeTest hasAttribute) {
    const auto baseValues = FindFields(base, hasAttribute);
    std::vector<SerializedField> differences;
    for (const auto& [name, value] : FindFields(instance, hasAttribute)) {
        const FieldValue* baseValue = baseValues.Find(name);
        const std::string json = value.ToJson();
        // Comparing the text works for every field type without needing an equality operator. A
        // field that the base object lacks is skipped, not reported. With 5 in the base and 7 in
        // the instance, the record holds "7".
        if (!baseValue || baseValue->ToJson() == json) continue;
        differences.push_back({name, json});
        CustomDebug::Log(name + " : " + json);
    }
    return differences;
}

} // namespace yard::Serialization
