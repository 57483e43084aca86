/*
 * Declares the one call that adds the melee types to a registry.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterMeleeTypes(TypeRegistry& registry);

} // namespace yard
