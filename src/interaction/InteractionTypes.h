/*
 * Declares the one call that registers the interaction types.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterInteractionTypes(TypeRegistry& registry);

} // namespace yard
