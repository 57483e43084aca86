#pragma once

namespace yard {

class ContainerBuilder;
class TypeRegistry;

/// Every screen, panel, window and slot, as a new instance for each request.
void RegisterUiElements(ContainerBuilder& builder);
/// The views, components and assets that the interface's content names.
void RegisterUiTypes(TypeRegistry& registry);

} // namespace yard
