#pragma once

namespace yard {

class TypeRegistry;

/// Adds the developer menus' components and settings assets.
void RegisterDevMenuTypes(TypeRegistry& registry);

} // namespace yard
