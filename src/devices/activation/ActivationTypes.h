/*
 * Declares the call that registers the activation component types.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterActivationTypes(TypeRegistry& registry);

} // namespace yard
