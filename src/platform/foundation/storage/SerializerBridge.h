#pragma once

#include <optional>

#include "platform/foundation/serialization/ISerializer.h"

/// Lets a data source use a serializer of either kind, whichever form it stores. Each operation prefers the kind that
/// fits its form, and gives false or nothing for a serializer of neither kind.
namespace yard::SerializerBridge {

/// A string serializer's text is stored as UTF-8.
bool ToStream(const ISerializer& serializer, ByteStream& stream, const TypedObject& value);
std::optional<TypedObject> FromStream(const ISerializer& serializer, ByteStream& stream, const TypeInfo& type);

/// A stream serializer's bytes are stored as Base64.
std::optional<std::string> ToString(const ISerializer& serializer, const TypedObject& value);
std::optional<TypedObject> FromString(const ISerializer& serializer, std::string_view text, const TypeInfo& type);

/// The full name of the serializer's class, for the log.
std::string NameOf(const ISerializer& serializer);

} // namespace yard::SerializerBridge
