/*
 * Ties each of the cartridge's numbers to a string name equal to its member's, on top of what
 * Asset describes. Values are neither checked nor clamped here.
 */
#include "devices/weapons/Cartridge.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

void Cartridge::Describe(TypeBuilder<Cartridge>& type) {
    type.Base<Asset>();
    type.Field("damage", &Cartridge::damage);
    type.Field("recoil", &Cartridge::recoil);
    type.Field("impactForce", &Cartridge::impactForce);
    type.Field("startSpeed", &Cartridge::startSpeed);
    type.Field("penetrationRandomAngleMultiplier", &Cartridge::penetrationRandomAngleMultiplier);
    type.Field("bulletPenetrationSize", &Cartridge::bulletPenetrationSize);
    type.Field("bulletPenetrationDamage", &Cartridge::bulletPenetrationDamage);
}

} // namespace yard
