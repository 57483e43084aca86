#include "devices/explosives/LandMine.h"

#include "devices/explosives/Explosive.h"
#include "engine/physics/Collider.h"
#include "world/GameLayers.h"

namespace yard {

void LandMine::Describe(TypeBuilder<LandMine>& type) {
    type.Field("explosive", &LandMine::explosive);
}

// Each collider that comes in lights a fuse of its own.
void LandMine::OnTriggerEnter(Collider& other) {
    const int layer = other.Owner().Layer();
    if ((layer == GameLayers::kBounds || layer == GameLayers::kObjects) && explosive) explosive->Activate();
}

} // namespace yard
