#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class IMirrorable {
public:
    virtual ~IMirrorable() = default;
    /// The object has been flipped, either way, or has just been spawned.
    virtual void ObjectMirrored() = 0;
};

/// Base of everything that the player can fire. Handles "Shoot" and "ObjectMirrored".
class Shootingcontroller : public Component, public IMirrorable {
public:
    /// Set while it sprays.
    bool isShootContinious = false;

    static void Describe(TypeBuilder<Shootingcontroller>& type);

    /// Where shots leave, in the world.
    virtual Vec2 BarrelPosition() const = 0;
    /// Called in every frame or step for as long as the trigger is held: each kind paces itself.
    virtual void Shoot() = 0;
    void ObjectMirrored() override {}
};

} // namespace yard
