/*
 * Declares the single entry point that registers the weapon types.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterWeaponTypes(TypeRegistry& registry);

} // namespace yard
