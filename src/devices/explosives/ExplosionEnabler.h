#pragma once

#include "engine/core/Math.h"

namespace yard {

/// Makes explosions: pulses that only push, and fragmentation that also wounds and marks.
namespace ExplosionEnabler {

struct ExplosionParameters {
    unsigned fragmentationRayCount = 0;
    Vec3 position;
    /// Of the rays; also sizes the blast marks and the underwater effect.
    float range = 0;
    /// The impulse of each fragment, and the shake of the screen.
    float fragmentForce = 0;
    bool createParticlesAndSound = false;
    bool largeExplosionParticles = false;
    /// For each limb that a fragment hits.
    float dismemberChance = 0;
    int ballisticShrapnelCount = 0;
};

/// Pushes the bodies in range away. The weaker the force, the likelier each is sent "Break"; from 9 on none is.
void CreatePulseExplosion(Vec3 position, float force, float range, bool soundAndEffects, bool breakObjects = true);

/// Finds out for itself whether it is under water.
void Explode(const ExplosionParameters& parameters);
void Explode(Vec3 center, float force);

/// Under water, bubbles take the place of the fireball.
void CreateExplosionWithWater(bool isUnderWater, ExplosionParameters parameters, bool doSplash = true);
void CreateUnderwaterExplosionEffect(const ExplosionParameters& parameters, bool doSplash = true);
/// The water knows its own level, so these two ignore the one that they are given.
void CreateExplosionWithWater(bool isUnderWater, const ExplosionParameters& parameters, float surfaceLevel,
                              bool doSplash);
void CreateUnderwaterExplosionEffect(const ExplosionParameters& parameters, float surfaceLevel, bool doSplash);

void CreateFragmentationExplosion(const ExplosionParameters& parameters);
void CreateFragmentationExplosion(unsigned rayCount, Vec3 position, float range, float fragmentForce,
                                  bool particlesAndSound, bool largeParticles = false, float dismemberChance = 0,
                                  int shrapnelCount = 0);
/// The ray `index` of `count` that are spread evenly around the centre.
void FragmentationRay(unsigned index, unsigned count, Vec2 center, float range, float force, float dismemberChance);

} // namespace ExplosionEnabler

} // namespace yard
