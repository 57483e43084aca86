#pragma once

#include <optional>

#include "platform/foundation/serialization/ISerializer.h"
#include "platform/foundation/serialization/JsonConverter.h"

namespace yard {

/// Maps objects to JSON documents and back under some settings.
class JsonSerializer {
public:
    explicit JsonSerializer(JsonSerializerSettings settings) : _settings(std::move(settings)) {}

    Json ToDocument(const TypedObject& value) const;
    /// None for a null document.
    TypedObject FromDocument(const Json& document, const TypeInfo& type) const;

private:
    JsonSerializerSettings _settings;
};

/// A serializer whose stored form is some encoding of a JSON document.
class CommonJsonSerializerBase : public IStreamSerializer, public IStringSerializer {
public:
    explicit CommonJsonSerializerBase(std::optional<JsonSerializerSettings> settings = std::nullopt)
        : _settings(settings ? std::move(*settings) : CreateDefaultSettings()) {}

    /// Member records are replaced, not merged, and colours go through `ColorConverter`.
    static JsonSerializerSettings CreateDefaultSettings();

    void Serialize(ByteStream& stream, const TypedObject& value) const final;
    TypedObject Deserialize(ByteStream& stream, const TypeInfo& type) const final;
    std::string Serialize(const TypedObject& value) const final;
    TypedObject Deserialize(std::string_view text, const TypeInfo& type) const final;

protected:
    virtual JsonSerializer CreateDefaultSerializer() const { return JsonSerializer(_settings); }

private:
    virtual std::string Encode(const Json& document) const = 0;
    virtual Json Decode(std::string_view bytes) const = 0;
    /// A binary encoding is wrapped in Base64 where a text is wanted.
    virtual bool IsBinary() const = 0;

    JsonSerializerSettings _settings;
};

/// JSON text on one line.
class CommonJsonSerializer final : public CommonJsonSerializerBase {
public:
    using CommonJsonSerializerBase::CommonJsonSerializerBase;

private:
    std::string Encode(const Json& document) const override;
    Json Decode(std::string_view bytes) const override;
    bool IsBinary() const override { return false; }
};

/// One BSON document.
class CommonBsonSerializer final : public CommonJsonSerializerBase {
public:
    using CommonJsonSerializerBase::CommonJsonSerializerBase;

private:
    std::string Encode(const Json& document) const override;
    Json Decode(std::string_view bytes) const override;
    bool IsBinary() const override { return true; }
};

/// Throws `FormatError` for a text that is not Base64.
std::string DecodeBase64OrThrow(std::string_view text);

} // namespace yard
