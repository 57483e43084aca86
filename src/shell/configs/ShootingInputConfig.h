#pragma once

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace yard {

class ShootingInputConfig final : public Asset {
public:
    /// How far apart two fingers must be to fire, as a fraction of the screen's width.
    float minTouchDistance = 0;

    static void Describe(TypeBuilder<ShootingInputConfig>& type) {
        type.Base<Asset>();
        type.Field("MinTouchDistance", &ShootingInputConfig::minTouchDistance);
    }
};

} // namespace yard
