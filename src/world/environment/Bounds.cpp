#include "world/environment/Bounds.h"

#include "interaction/camera/CameraController.h"
#include "world/World.h"

namespace yard {

void Bounds::Describe(TypeBuilder<Bounds>& type) {
    type.Field("boundingBox", &Bounds::boundingBox);
    type.Field("extend", &Bounds::extend);
}

void Bounds::OnStart() {
    World* world = World::main;
    CameraController* camera = world ? world->cameraController.Get() : nullptr;
    if (!camera) return;
    camera->boundingBox = boundingBox;
    camera->extend = extend;
}

} // namespace yard
