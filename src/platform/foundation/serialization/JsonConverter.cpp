#include "platform/foundation/serialization/JsonConverter.h"

#include <algorithm>

#include "engine/reflect/Serializer.h"

namespace yard {
namespace {

const JsonConverter* FindConverter(const JsonSerializerSettings& settings, const ValueType& type) {
    const auto converts = [&type](const auto& converter) { return converter->CanConvert(*type.native); };
    const auto found = std::ranges::find_if(settings.converters, converts);
    return found == settings.converters.end() ? nullptr : found->get();
}

void ResetToDefault(const ValueType& type, void* value) {
    type.withDefault([&](void* fresh) { type.assign(value, fresh); });
}

} // namespace

ReadOptions JsonSerializerSettings::ForReading() const {
    ReadOptions options{.lenient = true};
    options.readSpecial = [settings = *this](const Json& json, const ValueType& type, void* value) {
        if (const JsonConverter* converter = FindConverter(settings, type)) {
            converter->ReadJson(json, *type.native, value);
            return true;
        }
        const bool isObject = type.kind == ValueType::Kind::Record || type.kind == ValueType::Kind::Shared;
        if (isObject && settings.replaceObjects) ResetToDefault(type, value);
        return false;
    };
    return options;
}

WriteOptions JsonSerializerSettings::ForWriting() const {
    WriteOptions options;
    options.writeSpecial = [settings = *this](Json& json, const ValueType& type, const void* value) {
        const JsonConverter* converter = FindConverter(settings, type);
        if (converter) converter->WriteJson(json, *type.native, value);
        return converter != nullptr;
    };
    return options;
}

} // namespace yard
