/*
 * Supplies the walk with the main world's objects, or a lasting empty list without one.
 */
#include "world/loop/PhysicalBehManager.h"

#include "world/World.h"

namespace yard {

const PhysicalBehManager::List& PhysicalBehManager::GetList() const {
    static const List kNone;
    return World::main ? World::main->PhysicalObjectsInWorld() : kNone;
}

} // namespace yard
