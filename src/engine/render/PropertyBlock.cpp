/*
 * Interns property names as numbers and keeps each block's values in a flat list that is searched
 * by number. Setters go through `Slot`, which finds or appends the entry and marks its bit;
 * getters go through `Find`, which tests that bit before it walks the list.
 */
#include "engine/render/PropertyBlock.h"

#include <deque>
#include <unordered_map>

namespace yard {
namespace {

struct PropertyNames {
    // A deque leaves its strings in place when it grows at the end. The keys of `numbers` are
    // views into them and would dangle if the strings moved.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> numbers;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

int Intern(std::string_view name) {
    auto& [names, numbers] = Names();
    if (const auto known = numbers.find(name); known != numbers.end()) return known->second;
    const int number = static_cast<int>(names.size());
    // The key views the stored copy, not the caller's text, which may be gone after the call.
    numbers.emplace(names.emplace_back(name), number);
    return number;
}

} // namespace

PropertyId::PropertyId(std::string_view name) : _number(Intern(name)) {}

const std::string& PropertyId::Name() const {
    return Names().names.at(_number);
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
    SetVector(id, {value, 0, 0, 0});
}

void PropertyBlock::SetInt(PropertyId id, int value) {
    SetFloat(id, static_cast<float>(value));
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
    Slot(id).vector = value;
}

void PropertyBlock::SetColor(PropertyId id, Color value) {
    SetVector(id, {value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetMatrix(PropertyId id, const glm::mat4& value) {
    Slot(id).array = {value[0], value[1], value[2], value[3]};
}

void PropertyBlock::SetVectorArray(PropertyId id, std::span<const Vec4> values) {
    Slot(id).array.assign(values.begin(), values.end());
}

void PropertyBlock::SetTexture(PropertyId id, std::shared_ptr<Texture> texture) {
    Slot(id).texture = std::move(texture);
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const PropertyValue* value = Find(id);
    return value ? value->vector : Vec4(0);
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 vector = GetVector(id);
    return {vector.x, vector.y, vector.z, vector.w};
}

glm::mat4 PropertyBlock::GetMatrix(PropertyId id) const {
    const std::span<const Vec4> array = GetVectorArray(id);
    // A longer array gives its first four vectors; a shorter one counts as no matrix.
    return array.size() < 4 ? glm::mat4(0) : glm::mat4(array[0], array[1], array[2], array[3]);
}

std::span<const Vec4> PropertyBlock::GetVectorArray(PropertyId id) const {
    const PropertyValue* value = Find(id);
    // The span views the block's own array, so it must not be used after that array is set again
    // or the block is cleared.
    return value ? value->array : std::span<const Vec4>();
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const PropertyValue* value = Find(id);
    return value ? value->texture : nullptr;
}

const PropertyValue* PropertyBlock::FindHeld(PropertyId id) const {
    for (const auto& [key, value] : _values) {
        if (key == id) return &value;
    }
    // Reached when another id shares the bit: numbers 3 and 67 both use bit 3.
    return nullptr;
}

PropertyValue& PropertyBlock::Slot(PropertyId id) {
    for (auto& [key, value] : _values) {
        if (key == id) return value;
    }
    _held |= Bit(id);
    // The reference holds only until the next append, so callers write through it at once.
    return _values.emplace_back(id, PropertyValue()).second;
}

} // namespace yard
