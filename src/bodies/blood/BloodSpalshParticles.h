#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "world/Messages.h"

namespace yard {

class DecalData;

/// Unseen droplets that fly from its first parent and stain what they hit, except that parent's own item.
class alignas(64) BloodSpalshParticles final : public Component, public Messages::IOnPoolableReinitialised {
public:
    enum class DirectionModes { LocalDirected, GlobalDirected, Circle };

    struct Particle {
        Vec2 position;
        /// World units in a physics step.
        Vec2 velocity;
        float life = 0;
    };

private:
    // What each step reads fills the line after the component's own flags: every stump of every character has a
    // source whose droplets are asked at every step, and which throws one by chance.
    std::vector<Particle> _particles;
    Ref<Transform> _initialParent;

public:
    float spawningChance = 0.1f;
    /// Throws a droplet by chance in each step, instead of one burst.
    bool continuous = false;
    bool unparentAtStart = true;
    DirectionModes directionMode = DirectionModes::LocalDirected;
    Vec2 direction{1, 0};
    /// Degrees.
    float angleRandomisation = 15;
    // Ranges
    Vec2 amountRange{1, 4};
    Vec2 lifetimeInSeconds{1, 2};
    Vec2 ejectionForce{1, 5};

    std::shared_ptr<DecalData> decal;
    /// A nearly transparent droplet never lands.
    Color decalColourMultiplier = Color::White();
    float size = 0.2f;
    LayerMask collisionLayers;
    bool destroyWhenNoParticles = true;
    bool triggerOnCollide = false;
    Event<Collider&> onCollide;

    static void Describe(TypeBuilder<BloodSpalshParticles>& type);

    void OnPoolableReinitialised(Ref<ObjectPoolBehaviour> pool) override;
    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void OnStart() override;
    void OnStep() override;

    void CreateParticle(int index);
    Vec2 EjectionVector(int index) const;
    void Land(Particle& droplet);
};

void Describe(EnumBuilder<BloodSpalshParticles::DirectionModes>& type);

} // namespace yard
