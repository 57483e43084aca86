#pragma once

#include "engine/assets/Asset.h"

namespace yard {

/// How a surface grips and bounces. Two surfaces meet with the geometric mean of their frictions and the larger of
/// their bounces. Read when it is given to a collider or a body: later changes do not reach them.
class PhysicsMaterial final : public Asset {
public:
    static constexpr float kDefaultFriction = 0.4f;

    float friction = kDefaultFriction;
    float bounciness = 0; ///< 0..1

    static void Describe(TypeBuilder<PhysicsMaterial>& type);
};

} // namespace yard
