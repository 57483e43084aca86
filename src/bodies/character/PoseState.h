#pragma once

namespace yard {

template <class E>
class EnumBuilder;

/// A character's list of poses is in this order, so that a value can serve as an index into it.
enum class PoseState {
    Rest,
    Protective,
    Flailing,
    Stumbling,
    Swimming,
    WrithingInPain,
    Walking,
    Sitting,
    Flat,
    WeaponAssaultRifle,
    WeaponPistol,
};
void Describe(EnumBuilder<PoseState>& type);

inline constexpr int kPoseStateCount = static_cast<int>(PoseState::WeaponPistol) + 1;

} // namespace yard
