/*
 * Declares the function that enters the sound classes in a TypeRegistry.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterSoundTypes(TypeRegistry& registry);

} // namespace yard
