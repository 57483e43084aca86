#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace yard {

class Texture;

/// The name of a shader property, interned. Converts from text; keep one in a constant where it is set every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}
    /// From a number that `Number` gave.
    explicit PropertyId(int number) : _number(number) {}

    int Number() const { return _number; }
    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int _number;
};

/// One shader value. Numbers, vectors and colours share `vector`; a matrix is an array of four.
struct PropertyValue {
    Vec4 vector{0};
    std::vector<Vec4> array;
    std::shared_ptr<Texture> texture;
};

/// Named shader values. A shader takes each from the renderer's block, else the material, else the globals,
/// else its own default. Getters give zero or null for what is not set.
class PropertyBlock {
public:
    void SetFloat(PropertyId id, float value);
    void SetInt(PropertyId id, int value);
    void SetVector(PropertyId id, Vec4 value);
    void SetColor(PropertyId id, Color value);
    /// `value[i]` arrives as `m[i]` in the shader.
    void SetMatrix(PropertyId id, const glm::mat4& value);
    void SetVectorArray(PropertyId id, std::span<const Vec4> values);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return static_cast<int>(GetFloat(id)); }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    glm::mat4 GetMatrix(PropertyId id) const;
    std::span<const Vec4> GetVectorArray(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    /// Null when the value is not set.
    const PropertyValue* Find(PropertyId id) const { return _held & Bit(id) ? FindHeld(id) : nullptr; }
    bool IsEmpty() const { return _values.empty(); }
    /// Where the values lie, so that a walk over many blocks can ask for them ahead.
    const void* Storage() const { return _values.data(); }
    std::size_t StorageBytes() const { return _values.size() * sizeof(_values.front()); }
    void Clear() {
        _values.clear();
        _held = 0;
    }

    friend void ToJson(Json& json, const PropertyBlock& block);

private:
    static std::uint64_t Bit(PropertyId id) { return std::uint64_t{1} << (id.Number() % 64); }
    const PropertyValue* FindHeld(PropertyId id) const;
    PropertyValue& Slot(PropertyId id);

    std::vector<std::pair<PropertyId, PropertyValue>> _values;
    /// The bits of the ids held, by their numbers modulo 64. Drawing asks each block for every value of a shader, and
    /// most of the answers are no: the bit gives them without a walk over the values.
    std::uint64_t _held = 0;
};

/// By name: a number, a list of numbers, a list of such lists, "#rrggbb", or the path of a texture.
/// Values that the JSON does not name are kept.
void FromJson(const Json& json, PropertyBlock& block);
void ToJson(Json& json, const PropertyBlock& block);

} // namespace yard
