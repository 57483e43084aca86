#pragma once

#include <cstdint>

#include "engine/core/Color32.h"
#include "platform/foundation/serialization/JsonConverter.h"

namespace yard {

/// The only JSON form of a `Color32` is that of `ColorConverter`.
void FromJson(const Json& json, Color32& color);
void ToJson(Json& json, const Color32& color);

/// Colours as `{"a": 1, "r": 0.25, "g": 0.5, "b": 0.75}`: a `Color` with fractions, a `Color32` with whole numbers
/// from 0 to 255. Null reads as all zero; a missing member is an error.
class ColorConverter final : public JsonConverter {
public:
    bool CanConvert(const std::type_info& type) const override;
    void WriteJson(Json& json, const std::type_info& type, const void* value) const override;
    void ReadJson(const Json& json, const std::type_info& type, void* value) const override;
};

} // namespace yard
