#include "platform/foundation/serialization/VectorConverter.h"

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "framework/helpers/Errors.h"

namespace yard {
namespace {

constexpr std::array kAxisNames = {"x", "y", "z", "w"};

/// Calls `use` with an empty vector of the given type.
void WithVectorType(const std::type_info& type, auto use) {
    if (type == typeid(Vec2)) return use(Vec2());
    if (type == typeid(Vec3)) return use(Vec3());
    if (type == typeid(Vec4)) return use(Vec4());
    throw InvalidCastError("The value is not a vector.");
}

} // namespace

bool VectorConverter::CanConvert(const std::type_info& type) const {
    return (enableVector2 && type == typeid(Vec2)) || (enableVector3 && type == typeid(Vec3)) ||
           (enableVector4 && type == typeid(Vec4));
}

void VectorConverter::WriteJson(Json& json, const std::type_info& type, const void* value) const {
    json = nullptr;
    if (!value) return;
    WithVectorType(type, [&]<typename Vector>(Vector) {
        const auto& vector = *static_cast<const Vector*>(value);
        for (int axis = 0; axis < Vector::length(); ++axis) json[kAxisNames[axis]] = vector[axis];
    });
}

void VectorConverter::ReadJson(const Json& json, const std::type_info& type, void* value) const {
    WithVectorType(type, [&]<typename Vector>(Vector vector) {
        for (int axis = 0; axis < Vector::length() && !json.is_null(); ++axis) {
            vector[axis] = json.value(kAxisNames[axis], 0.0f);
        }
        *static_cast<Vector*>(value) = vector;
    });
}

} // namespace yard
