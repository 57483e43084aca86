/*
 * Offers audio type registration while merely forward-declaring the registry.
 */
#pragma once

namespace yard {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& registry);

} // namespace yard
