#include "app/GameTypes.h"

#include "engine/EngineTypes.h"
#include "framework/Framework.h"

namespace yard {

void RegisterGameTypes(TypeRegistry& registry) {
    RegisterEngineTypes(registry);
    RegisterFrameworkTypes(registry);
}

} // namespace yard
