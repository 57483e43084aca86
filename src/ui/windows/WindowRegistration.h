#pragma once

namespace yard {

class ContainerBuilder;
class TypeRegistry;

/// The windows' share of RegisterUiElements.
void RegisterWindowElements(ContainerBuilder& builder);
/// The windows' share of RegisterUiTypes.
void RegisterWindowTypes(TypeRegistry& registry);

} // namespace yard
