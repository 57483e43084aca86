#pragma once

#include "world/pools/ObjectPoolBehaviour.h"

namespace yard {

/// The scene's pool of tracers: objects with a LineRenderer of two local points, and perhaps a trail.
class BulletsPool final : public ObjectPoolBehaviour {
public:
    static inline Ref<BulletsPool> instance;

    static void Describe(TypeBuilder<BulletsPool>& type);

private:
    void OnCreate() override { instance = this; }
};

} // namespace yard
