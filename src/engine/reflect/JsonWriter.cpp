/*
 * Builds a JSON tree from values known only through their ValueType. WriteValue switches on the
 * kind and calls itself for what lists, maps and optionals hold, while records and shared objects
 * go through WriteObject, which calls WriteValue again for the members it keeps. The caller's
 * options pass down unchanged, except that map keys get their own. WriteText runs the same walk
 * and then prints the tree.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/core/Json.h"
#include "engine/reflect/Serializer.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

namespace {

using Kind = ValueType::Kind;

// The template argument fixes only the width; the kind decides the sign. The byte 0xFF loads as -1
// when signed and as 255 when unsigned.
template <class Signed>
Json LoadInteger(const ValueType& type, const void* value) {
    if (type.kind == Kind::Signed) return *static_cast<const Signed*>(value);
    return *static_cast<const std::make_unsigned_t<Signed>*>(value);
}

Json IntegerToJson(const ValueType& type, const void* value) {
    switch (type.size) {
        case 1: return LoadInteger<std::int8_t>(type, value);
        case 2: return LoadInteger<std::int16_t>(type, value);
        case 4: return LoadInteger<std::int32_t>(type, value);
        default: return LoadInteger<std::int64_t>(type, value);
    }
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value) {
    // Takes the shortest text that reads back as the same float and parses it again as a double.
    const std::string text = fmt::to_string(value);
    double wide = value;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

Json FloatToJson(const ValueType& type, const void* value) {
    const double number =
        type.size == sizeof(float) ? Widen(*static_cast<const float*>(value)) : *static_cast<const double*>(value);
    // JSON has no literal for infinities or NaN, so they become strings. NaN is tested first
    // because it compares false with 0 and would come out as "-Infinity".
    if (std::isfinite(number)) return number;
    return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
}

Json EnumToJson(const ValueType& type, const void* value, bool byName) {
    const Json number = IntegerToJson(type.element(), value);
    // A value without an enumerator, such as 3 where only 1 and 2 are declared, falls back to its
    // number.
    const Enumerator* named = byName ? type.type().FindEnumerator(number.get<std::int64_t>()) : nullptr;
    return named ? Json(named->name) : number;
}

// JSON keys must be text: a string key is used as it is, without quotes, while 7 becomes "7".
// Enumeration names are used whatever the caller's options say.
std::string KeyText(const ValueType& type, const void* key) {
    Json json;
    WriteValue(json, type, key, {.enumNames = true});
    return json.is_string() ? json.get<std::string>() : json.dump();
}

void WriteShared(Json& json, const ValueType& type, const void* shared, const WriteOptions& options) {
    const ValueType::Target target = type.target(shared);
    if (!target.object) return;
    const TypeInfo& declared = type.type();
    const TypeInfo* actual = TypeRegistry::FindNative(*target.type);
    if (!actual) throw std::logic_error("A kind of " + declared.name + " has not been registered");
    if (options.nameReferent && actual->FindAttribute<SharedOnCopy>()) {
        json = options.nameReferent(Required(actual->As<Object>(target.object)));
        return;
    }
    WriteObject(json, *actual, target.object, options);
    // Must follow WriteObject, which replaces json with a fresh object. Added only when the
    // object's type differs from the declared one.
    if (actual != &declared) json["$type"] = actual->fullName;
}

} // namespace

void WriteValue(Json& json, const ValueType& type, const void* value, const WriteOptions& options) {
    const auto forEach = [&](ValueType::Visitor visit) { type.forEach(const_cast<void*>(value), visit); };
    // Remains the result for an empty optional, a null shared pointer and a Ref without
    // nameReferent.
    json = nullptr;
    if (options.writeSpecial && options.writeSpecial(json, type, value)) return;
    switch (type.kind) {
        case Kind::Bool: json = *static_cast<const bool*>(value); break;
        case Kind::Signed:
        case Kind::Unsigned: json = IntegerToJson(type, value); break;
        case Kind::Float: json = FloatToJson(type, value); break;
        case Kind::String: json = *static_cast<const std::string*>(value); break;
        case Kind::Enum: json = EnumToJson(type, value, options.enumNames); break;
        case Kind::Leaf: type.toJson(json, value); break;
        case Kind::Record: WriteObject(json, type.type(), value, options); break;
        case Kind::List:
            json = Json::array();
            forEach([&](void*, void* item) { WriteValue(json.emplace_back(), type.element(), item, options); });
            break;
        case Kind::Map:
            json = Json::object();
            forEach([&](void* key, void* item) {
                WriteValue(json[KeyText(type.key(), key)], type.element(), item, options);
            });
            break;
        case Kind::Optional:
            forEach([&](void*, void* item) { WriteValue(json, type.element(), item, options); });
            break;
        case Kind::Reference:
            if (const Object* referent = type.referent(value); referent && options.nameReferent) {
                json = options.nameReferent(*referent);
            }
            break;
        case Kind::Shared: WriteShared(json, type, value, options); break;
    }
}

void WriteObject(Json& json, const TypeInfo& type, const void* object, const WriteOptions& options) {
    json = Json::object();
    for (const MemberInfo& member : type.members) {
        if (!member.IsWritable() || member.isStatic) continue;
        // The value is written inside the callback because the result of a property's getter lives
        // only until the visit returns.
        member.Read(object,
                    [&](const void* value) { WriteValue(json[member.name], member.valueType(), value, options); });
    }
}

std::string detail::WriteText(const ValueType& type, const void* value, int indent, const WriteOptions& options) {
    Json json;
    WriteValue(json, type, value, options);
    // Invalid UTF-8 is replaced here; the default handler would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

} // namespace yard
