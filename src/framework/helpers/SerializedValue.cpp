/*
 * Stores values whose type is known only at run time, in two ways. SerializedValue has one field
 * for each supported kind, and `parameterType` decides, through VisitCurrentField, which of them
 * Value and SetValue touch; the kind therefore has to be set before the value. JSONSerializedValue
 * owns one untyped object beside its TypeInfo. ToJson writes that object as text with a type name,
 * and FromJson uses the name to choose between a simple type, a registered record and a plain
 * document.
 */
#include "framework/helpers/SerializedValue.h"

#include <map>
#include <typeindex>

#include "engine/core/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/helpers/Errors.h"
#include "framework/ioc/TypeNameHelper.h"

namespace yard::Serialization {
namespace {

/// A type that is no record, and so is read through its ValueType.
struct SimpleType {
    // Gives the name to match and creates the storage, while `valueType` reads and writes the
    // content.
    const TypeInfo& type;
    const ValueType& valueType;

    template <class T>
    static SimpleType Of() {
        return {TypeOf<T>(), ValueTypeOf<T>()};
    }
};

// Works by display name because that is all the stored form has. The table is static, so the
// returned pointer stays valid; any name outside it gives null.
const SimpleType* FindSimpleType(std::string_view name) {
    static const SimpleType types[] = {SimpleType::Of<bool>(), SimpleType::Of<int>(), SimpleType::Of<float>(),
                                       SimpleType::Of<std::string>()};
    for (const SimpleType& simple : types) {
        if (TypeNameHelper::GetTypeDisplayName(&simple.type) == name) return &simple;
    }
    return nullptr;
}

} // namespace

// The delegated constructor sets the kind from the value's own type first, so the cast in SetValue
// matches. An empty `std::any` reports the type void, which is not in the table, and so throws
// KeyNotFoundError.
SerializedValue::SerializedValue(const std::any& value, std::string name)
    : SerializedValue(value.type(), std::move(name)) {
    SetValue(value);
}

SerializedValue::SerializedValue(const std::type_info& type, std::string name) : parameterName(std::move(name)) {
    SetParameterType(type);
}

void SerializedValue::Describe(TypeBuilder<SerializedValue>& type) {
    type.Field("boolValue", &SerializedValue::_boolValue);
    type.Field("intValue", &SerializedValue::_intValue);
    type.Field("floatValue", &SerializedValue::_floatValue);
    type.Field("stringValue", &SerializedValue::_stringValue);
    type.Field("objectValue", &SerializedValue::_objectValue);
    type.Field("vector2Value", &SerializedValue::_vector2Value);
    type.Field("vector3Value", &SerializedValue::_vector3Value);
    type.Field("parameterType", &SerializedValue::parameterType);
    type.Field("parameterName", &SerializedValue::parameterName);
}

void SerializedValue::SetParameterType(const std::type_info& type) {
    static const std::map<std::type_index, SerializedType> typeDict{
        {typeid(bool), SerializedType::Boolean},
        {typeid(int), SerializedType::Integer},
        {typeid(float), SerializedType::Float},
        {typeid(std::string), SerializedType::String},
        {typeid(Ref<Object>), SerializedType::ObjectReference},
        {typeid(Vec2), SerializedType::Vector2},
        {typeid(Vec3), SerializedType::Vector3},
    };
    const auto found = typeDict.find(type);
    // Throws before the assignment, so a refused type leaves the current kind as it was.
    if (found == typeDict.end()) throw KeyNotFoundError("A serialized value cannot hold this type.");
    // Only the selector changes. An integer 5 survives a switch to String and is there again after
    // switching back.
    parameterType = found->second;
}

// `Self` is deduced as const or not, so one switch serves both reading and writing. The visitor
// has to compile for all seven field types, whichever kind is current.
template <class Self, class Visit>
void SerializedValue::VisitCurrentField(Self& self, Visit visit) {
    switch (self.parameterType) {
        case SerializedType::Boolean: return visit(self._boolValue);
        case SerializedType::Integer: return visit(self._intValue);
        case SerializedType::Float: return visit(self._floatValue);
        case SerializedType::String: return visit(self._stringValue);
        case SerializedType::ObjectReference: return visit(self._objectValue);
        case SerializedType::Vector2: return visit(self._vector2Value);
        case SerializedType::Vector3: return visit(self._vector3Value);
        // Reached by kinds without a field and by the zero of a default-constructed object. The
        // visitor is not called, so Value returns an empty `std::any` and SetValue does nothing.
        default: return;
    }
}

std::any SerializedValue::Value() const {
    std::any value;
    VisitCurrentField(*this, [&](const auto& field) { value = field; });
    return value;
}

void SerializedValue::SetValue(const std::any& value) {
    // The cast takes its type from the field and converts nothing: an int 3 offered to a Float
    // throws.
    VisitCurrentField(*this, [&]<class T>(T& field) { field = std::any_cast<T>(value); });
}

// `value` must point to an object of exactly the described type, because Value casts the pointer
// on the strength of `_type` alone. The description is kept by address and has to outlive this
// object.
void JSONSerializedValue::Hold(std::shared_ptr<void> value, const TypeInfo& type) {
    _value = std::move(value);
    _type = &type;
}

std::string JSONSerializedValue::TypeName() const {
    return Value<Json>() ? std::string() : TypeNameHelper::GetTypeDisplayName(_type);
}

std::string JSONSerializedValue::JsonText() const {
    // FromJson takes an empty text as nothing to load, so an empty holder can be stored and read
    // back.
    if (!_value) return {};
    // A document is JSON already and is tried first; simple types come next, and whatever is left
    // is written as a record.
    if (const Json* document = Value<Json>()) return document->dump();
    if (const SimpleType* simple = FindSimpleType(TypeName()))
        return detail::WriteText(simple->valueType, _value.get(), -1, {});
    Json json;
    WriteObject(json, *_type, _value.get());
    return json.dump();
}

void FromJson(const Json& json, JSONSerializedValue& value) {
    const std::string text = json.value("json", "");
    const std::string typeName = json.value("type", "");
    // Leaves the value as it was, and keeps the parser from seeing an empty text.
    if (text.empty()) return;
    Json document;
    ParseJson(document, text);

    if (const SimpleType* simple = FindSimpleType(typeName)) {
        // The storage has to exist before the read, which fills it in place. It replaces the
        // former value at this point.
        value.Hold(simple->type.CreateShared(), simple->type);
        ReadValue(document, simple->valueType, value._value.get());
    } else if (const TypeInfo* record = TypeRegistry::Global().Find(typeName)) {
        value.Hold(record->CreateShared(), *record);
        ReadObject(document, *record, value._value.get(), {.lenient = true});
    } else {
        // The document is now the held value, so a later ToJson writes it with an empty type name.
        value.SetValue(std::move(document));
    }
}

void ToJson(Json& json, const JSONSerializedValue& value) {
    // The value is nested as text, not as JSON: an int 5 is stored as the string "5" beside its
    // type name.
    json = {{"json", value.JsonText()}, {"type", value.TypeName()}};
}

} // namespace yard::Serialization
