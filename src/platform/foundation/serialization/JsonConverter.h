#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/JsonFwd.h"

namespace yard {

struct ReadOptions;
struct WriteOptions;

/// Gives some C++ types another JSON form than the engine's own.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(const std::type_info& type) const = 0;
    /// `value` points at a `type`, or is null for a missing value.
    virtual void WriteJson(Json& json, const std::type_info& type, const void* value) const = 0;
    virtual void ReadJson(const Json& json, const std::type_info& type, void* value) const = 0;
};

struct JsonSerializerSettings {
    /// The first that can convert a type does.
    std::vector<std::shared_ptr<const JsonConverter>> converters;
    /// Whether a member record starts from its own defaults when it is read, instead of keeping what the JSON leaves
    /// out. Lists and maps are always replaced.
    bool replaceObjects = false;

    /// For the engine's `ReadJson`, `ReadObject`, `WriteJson` and their kin. Reading is lenient.
    ReadOptions ForReading() const;
    WriteOptions ForWriting() const;
};

} // namespace yard
