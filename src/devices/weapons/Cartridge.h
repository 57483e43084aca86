#pragma once

#include "engine/assets/Asset.h"

namespace yard {

/// A kind of ammunition, shared by many guns: "Cartridges/Pistol".
class Cartridge final : public Asset {
public:
    /// Of a hit, before the distance factor.
    float damage = 1;
    /// Sizes the kick, the muzzle blast and the heating of the gun.
    float recoil = 1;
    /// How hard a hit pushes what it strikes.
    float impactForce = 1;
    /// What the bullet has to spend on getting through things.
    float startSpeed = 100;
    /// How far it strays inside a material.
    float penetrationRandomAngleMultiplier = 0.1f;
    /// The size and the intensity of its wound on a limb.
    float bulletPenetrationSize = 0.1f;
    float bulletPenetrationDamage = 0.1f;

    static void Describe(TypeBuilder<Cartridge>& type);
};

} // namespace yard
