#pragma once

namespace yard {

class TypeRegistry;

/// Adds the platform's start-up services, components, settings and A/B record, and those of the host below it.
void RegisterPlatformTypes(TypeRegistry& registry);

/// Makes what other threads may ask for at any moment, and reads the GUID map. Call it on the main thread before the
/// first scene loads.
void StartPlatform();

} // namespace yard
