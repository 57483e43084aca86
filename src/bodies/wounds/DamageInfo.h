#pragma once

#include <cstddef>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace yard {

class SpriteRenderer;
template <class E>
class EnumBuilder;

enum class DamageType { None, Blunt, Bullet, Stab, Dismemberment, Burn, Charring, Hematoma, Explosion, Heal, Acid };
void Describe(EnumBuilder<DamageType>& type);

/// An entry of a limb's table of wounds.
struct DamagePoint {
    float x = 0;
    float y = 0;
    float intensity = 0;
    DamageType type = DamageType::None;

    static constexpr DamagePoint None() { return {}; }
    static DamagePoint FromVec4(Vec4 v) { return {v.x, v.y, v.z, static_cast<DamageType>(FloorToInt(v.w))}; }
    Vec4 ToVec4() const { return {x, y, intensity, static_cast<float>(type)}; }
    std::size_t Hash() const;
    bool operator==(const DamagePoint&) const = default;
};

/// One wound on its way into the wound atlas.
struct DamageInfo {
    Ref<SpriteRenderer> renderer;
    /// In the limb's local space.
    Vec2 position;
    float damage = 0;
    /// The width of the mark, in the limb's units.
    float radius = 0;
    DamageType type = DamageType::None;
};

} // namespace yard
