#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard::Serialization {

/// Marks a field that GetDeepFields leaves out.
struct NonSerializedAttribute {};

/// An object together with its description.
struct DescribedObject {
    void* object = nullptr;
    const TypeInfo* type = nullptr;

    DescribedObject(std::nullptr_t) {}
    template <class T>
    DescribedObject(T* target) : object(target), type(&TypeOf<T>()) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (target) type = &DynamicTypeOf(*target);
            if (type != &TypeOf<T>()) object = dynamic_cast<void*>(target);
        }
    }
};

/// One field's value, kept as JSON to be put into another object.
struct SerializedField {
    std::string field;
    std::string jsonValue;

    static void Describe(TypeBuilder<SerializedField>& type);

    /// Changes nothing when the object has no such field or the value does not fit it.
    void ApplyValue(DescribedObject target) const;
};

/// Finds and compares the fields that carry an attribute.
namespace SerializeUtility {

/// A view of a field inside its object.
struct FieldValue {
    const ValueType* type = nullptr;
    const void* value = nullptr;

    /// Null when the field is of another type.
    template <class T>
    const T* As() const {
        return *type->native == typeid(T) ? static_cast<const T*>(value) : nullptr;
    }
    std::string ToJson() const;
};

using AttributeTest = bool (*)(const Attributes&);

template <class Attribute>
bool Carries(const Attributes& attributes) {
    return attributes.Find<Attribute>() != nullptr;
}

/// Both cover the instance fields of the type and of its declared bases, the type's own first.
const MemberInfo* GetDeepField(const TypeInfo& type, std::string_view name);
std::vector<const MemberInfo*> GetDeepFields(const TypeInfo& type);

/// `FindFields(&settings, Carries<OverrideAttribute>)`. A null test finds nothing.
OrderedMap<std::string, FieldValue> FindFields(DescribedObject source, AttributeTest hasAttribute);
/// The marked fields in which `instance` differs from `base`, with the instance's values.
std::vector<SerializedField> DiffFields(DescribedObject base, DescribedObject instance, AttributeTest hasAttribute);

} // namespace SerializeUtility
} // namespace yard::Serialization
