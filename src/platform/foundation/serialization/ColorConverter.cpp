#include "platform/foundation/serialization/ColorConverter.h"

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "framework/helpers/Errors.h"

namespace yard {
namespace {

constexpr const char* kNotAColorText = "The value is not a colour.";

Json WriteChannels(const auto& color) {
    return {{"a", color.a}, {"r", color.r}, {"g", color.g}, {"b", color.b}};
}

template <typename AnyColor>
AnyColor ReadChannels(const Json& json, auto readChannel) {
    if (json.is_null()) return {0, 0, 0, 0};
    return {readChannel(json.at("r")), readChannel(json.at("g")), readChannel(json.at("b")), readChannel(json.at("a"))};
}

float ReadFraction(const Json& json) {
    return json.get<float>();
}

uint8_t ReadByte(const Json& json) {
    const double number = json.get<double>();
    if (number < 0 || number > 255) throw FormatError("A colour channel must be from 0 to 255.");
    return static_cast<uint8_t>(std::lround(number));
}

} // namespace

void FromJson(const Json& json, Color32& color) {
    color = ReadChannels<Color32>(json, ReadByte);
}

void ToJson(Json& json, const Color32& color) {
    json = WriteChannels(color);
}

bool ColorConverter::CanConvert(const std::type_info& type) const {
    return type == typeid(Color) || type == typeid(Color32);
}

void ColorConverter::WriteJson(Json& json, const std::type_info& type, const void* value) const {
    if (!value) {
        json = nullptr;
    } else if (type == typeid(Color)) {
        json = WriteChannels(*static_cast<const Color*>(value));
    } else if (type == typeid(Color32)) {
        ToJson(json, *static_cast<const Color32*>(value));
    } else {
        throw InvalidCastError(kNotAColorText);
    }
}

void ColorConverter::ReadJson(const Json& json, const std::type_info& type, void* value) const {
    if (type == typeid(Color)) {
        *static_cast<Color*>(value) = ReadChannels<Color>(json, ReadFraction);
    } else if (type == typeid(Color32)) {
        FromJson(json, *static_cast<Color32*>(value));
    } else {
        throw InvalidCastError(kNotAColorText);
    }
}

} // namespace yard
