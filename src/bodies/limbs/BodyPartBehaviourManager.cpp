/*
 * Holds the one list of limbs, built on first call.
 */
#include "bodies/limbs/BodyPartBehaviourManager.h"

namespace yard {

BodyPartBehaviourManager::List& BodyPartBehaviourManager::Limbs() {
    static List limbs;
    return limbs;
}

} // namespace yard
