#pragma once

namespace yard {

class TypeRegistry;

/// Adds the framework's services, components, settings and A/B records.
void RegisterFrameworkTypes(TypeRegistry& registry);

/// Makes what other threads may ask for at any moment: the locator, the events, the scheduler and the thread
/// dispatcher; in a debug build also the overlay switch.
/// Call it on the main thread before the first scene loads; calling it again is harmless.
void StartFramework();

} // namespace yard
