/*
 * Declares the single entry point that registers the interface's component types.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& registry);

} // namespace yard
