#pragma once

namespace yard {

/// How a tween's progress follows its time. "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,  ///< Backs off a little before it sets out.
    OutBack, ///< Overshoots a little before it settles.
};

/// The progress at `time` in 0..1: exactly 0 and 1 at the ends, and possibly outside that range in between.
float Eased(Ease ease, float time);

} // namespace yard
