/*
 * Registers the names of the ActionUniverse values for reflection, in the order of their
 * declaration.
 */
#include "world/utils/GeneralTypes.h"

#include "engine/reflect/TypeBuilder.h"

namespace yard {

namespace GeneralTypes {

void Describe(EnumBuilder<ActionUniverse>& type) {
    type.Names({"None", "All", "Game", "MapEditor"});
}

} // namespace GeneralTypes

} // namespace yard
