#pragma once

namespace yard {

class TypeRegistry;

/// Adds the shell's scopes, components and tutorial steps.
void RegisterShellTypes(TypeRegistry& registry);

} // namespace yard
