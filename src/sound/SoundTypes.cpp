#include "sound/SoundTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sound/config/HierarchicalSoundsConfig.h"
#include "sound/config/SoundConfigsHolder.h"
#include "sound/keyed/SoundDecorator.h"

namespace yard {

void RegisterSoundTypes(TypeRegistry& registry) {
    registry.Add<SoundConfig, SoundConfigTemplate, SoundConfigsHolder, InterchangeableSoundConfigsHolder,
                 HierarchicalSoundsConfig, AudioSourceWrapper, SoundDecorator>();
}

} // namespace yard
