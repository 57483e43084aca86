/*
 * Describes the pool through its base alone, adding no fields.
 */
#include "devices/weapons/BulletsPool.h"

namespace yard {

void BulletsPool::Describe(TypeBuilder<BulletsPool>& type) {
    type.Base<ObjectPoolBehaviour>();
}

} // namespace yard
