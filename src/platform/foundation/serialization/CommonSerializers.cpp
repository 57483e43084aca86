#include "platform/foundation/serialization/CommonSerializers.h"

#include "engine/core/Json.h"
#include "engine/io/Base64.h"
#include "engine/reflect/Serializer.h"
#include "framework/helpers/Errors.h"
#include "platform/foundation/io/ByteStream.h"
#include "platform/foundation/serialization/ColorConverter.h"

namespace yard {

Json JsonSerializer::ToDocument(const TypedObject& value) const {
    Json document;
    if (value) WriteObject(document, *value.type, value.object.get(), _settings.ForWriting());
    return document;
}

TypedObject JsonSerializer::FromDocument(const Json& document, const TypeInfo& type) const {
    if (document.is_null()) return {};
    const TypedObject value{&type, type.CreateShared()};
    ReadObject(document, type, value.object.get(), _settings.ForReading());
    return value;
}

JsonSerializerSettings CommonJsonSerializerBase::CreateDefaultSettings() {
    return {.converters = {std::make_shared<ColorConverter>()}, .replaceObjects = true};
}

void CommonJsonSerializerBase::Serialize(ByteStream& stream, const TypedObject& value) const {
    stream.UseAndClose([&] { stream.WriteText(Encode(CreateDefaultSerializer().ToDocument(value))); });
}

TypedObject CommonJsonSerializerBase::Deserialize(ByteStream& stream, const TypeInfo& type) const {
    std::string bytes;
    stream.UseAndClose([&] { bytes = stream.ReadToEnd(); });
    return CreateDefaultSerializer().FromDocument(Decode(bytes), type);
}

std::string CommonJsonSerializerBase::Serialize(const TypedObject& value) const {
    const std::string bytes = Encode(CreateDefaultSerializer().ToDocument(value));
    return IsBinary() ? base64::Encode(bytes) : bytes;
}

TypedObject CommonJsonSerializerBase::Deserialize(std::string_view text, const TypeInfo& type) const {
    return CreateDefaultSerializer().FromDocument(IsBinary() ? Decode(DecodeBase64OrThrow(text)) : Decode(text), type);
}

std::string CommonJsonSerializer::Encode(const Json& document) const {
    return document.dump();
}

Json CommonJsonSerializer::Decode(std::string_view bytes) const {
    Json document;
    ParseJson(document, bytes);
    return document;
}

std::string CommonBsonSerializer::Encode(const Json& document) const {
    std::string bytes;
    Json::to_bson(document, bytes);
    return bytes;
}

Json CommonBsonSerializer::Decode(std::string_view bytes) const {
    return Json::from_bson(bytes);
}

std::string DecodeBase64OrThrow(std::string_view text) {
    std::optional<std::string> bytes = base64::Decode(text);
    if (!bytes) throw FormatError("The text is not valid Base64.");
    return std::move(*bytes);
}

} // namespace yard
