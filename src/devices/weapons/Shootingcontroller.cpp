/*
 * Binds the messages to the base methods, which are virtual, so each reaches the override of the
 * weapon that receives it.
 */
#include "devices/weapons/Shootingcontroller.h"

#include "world/Messages.h"

namespace yard {

void Shootingcontroller::Describe(TypeBuilder<Shootingcontroller>& type) {
    type.Field("isShootContinious", &Shootingcontroller::isShootContinious);
    type.Method(Messages::kShoot, &Shootingcontroller::Shoot);
    type.Method(Messages::kObjectMirrored, &Shootingcontroller::ObjectMirrored);
}

} // namespace yard
