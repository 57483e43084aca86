#pragma once

#include "platform/foundation/serialization/JsonConverter.h"

namespace yard {

/// Vectors as objects with the members "x" and "y", and "z" and "w" where they have them. No default settings use it.
class VectorConverter final : public JsonConverter {
public:
    bool enableVector2 = true;
    bool enableVector3 = true;
    bool enableVector4 = true;

    bool CanConvert(const std::type_info& type) const override;
    void WriteJson(Json& json, const std::type_info& type, const void* value) const override;
    void ReadJson(const Json& json, const std::type_info& type, void* value) const override;
};

} // namespace yard
