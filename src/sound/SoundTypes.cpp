/*
 * Lists the sound classes for the type registry in two calls: first the configs with the audio
 * source wrapper and its decorator, then the manager, its settings, the sound objects and the old
 * manager component.
 */
#include "sound/SoundTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "sound/categories/NativeSoundObject.h"
#include "sound/categories/ObsoleteSoundManager.h"
#include "sound/categories/SingleSoundObject.h"
#include "sound/categories/SoundsManager.h"
#include "sound/categories/StreamingAudioBuffer.h"
#include "sound/config/HierarchicalSoundsConfig.h"
#include "sound/config/SoundConfigsHolder.h"
#include "sound/keyed/SoundDecorator.h"

namespace yard {

// A class missing from these lists is not registered here, even if it has its own Describe.
void RegisterSoundTypes(TypeRegistry& registry) {
    registry.Add<SoundConfig, SoundConfigTemplate, SoundConfigsHolder, InterchangeableSoundConfigsHolder,
                 HierarchicalSoundsConfig, AudioSourceWrapper, SoundDecorator>();
    registry.Add<SoundsManager, SoundsSettings, SoundSettings, SingleSoundObject, StreamingSoundObject,
                 NativeSoundObject, StreamingAudioBuffer, WuxSoundsSettings, Obsolete::SoundManager>();
}

} // namespace yard
