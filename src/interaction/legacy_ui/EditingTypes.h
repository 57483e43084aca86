#pragma once

namespace yard {

class TypeRegistry;

/// The types of the editing half of the interaction folder: undo, custom objects, the context menu, the preferences
/// with their settings screen, and the older interface. RegisterInteractionTypes calls it.
void RegisterEditingTypes(TypeRegistry& registry);

} // namespace yard
