/*
 * Lets any stream or string serializer be used for both streams and texts. Each function tries the
 * serializer's native form first and converts only if it lacks that: text is written to the stream
 * as it is, and bytes become Base64 in a string. A serializer of neither kind gives false or an
 * empty optional, which callers must tell apart from a null model.
 */
#include "platform/foundation/storage/SerializerBridge.h"

#include "engine/io/Base64.h"
#include "platform/foundation/ClassName.h"
#include "platform/foundation/io/MemoryStream.h"
#include "platform/foundation/serialization/CommonSerializers.h"

namespace yard::SerializerBridge {
namespace {

const IStreamSerializer* ForStreams(const ISerializer& serializer) {
    return dynamic_cast<const IStreamSerializer*>(&serializer);
}

const IStringSerializer* ForStrings(const ISerializer& serializer) {
    return dynamic_cast<const IStringSerializer*>(&serializer);
}

} // namespace

bool ToStream(const ISerializer& serializer, ByteStream& stream, const TypedObject& value) {
    // A serializer of both kinds uses its stream form here but its text form in `ToString`, so the
    // two outputs are not interchangeable.
    if (const auto* streams = ForStreams(serializer)) {
        streams->Serialize(stream, value);
        return true;
    }
    const auto* strings = ForStrings(serializer);
    // This branch closes the stream, so nothing more can be written to it afterwards.
    if (strings) stream.UseAndClose([&] { stream.WriteText(strings->Serialize(value)); });
    return strings != nullptr;
}

std::optional<TypedObject> FromStream(const ISerializer& serializer, ByteStream& stream, const TypeInfo& type) {
    if (const auto* streams = ForStreams(serializer)) return streams->Deserialize(stream, type);
    if (const auto* strings = ForStrings(serializer)) return strings->Deserialize(stream.ReadToEnd(), type);
    return std::nullopt;
}

std::optional<std::string> ToString(const ISerializer& serializer, const TypedObject& value) {
    if (const auto* strings = ForStrings(serializer)) return strings->Serialize(value);
    MemoryStream bytes;
    // Only stream serializers get past this line, since those for strings have returned above. The
    // bytes 1, 2, 3 come out as "AQID".
    if (!ToStream(serializer, bytes, value)) return std::nullopt;
    return base64::Encode(bytes.Content());
}

std::optional<TypedObject> FromString(const ISerializer& serializer, std::string_view text, const TypeInfo& type) {
    if (const auto* strings = ForStrings(serializer)) return strings->Deserialize(text, type);
    // Tested before decoding, so an unsupported serializer gives an empty optional whatever the
    // text holds, and not a Base64 error.
    if (!ForStreams(serializer)) return std::nullopt;
    MemoryStream bytes(DecodeBase64OrThrow(text));
    return FromStream(serializer, bytes, type);
}

std::string NameOf(const ISerializer& serializer) {
    // `typeid` on a reference to a polymorphic object gives its actual class, not `ISerializer`.
    return ClassName(typeid(serializer));
}

} // namespace yard::SerializerBridge
