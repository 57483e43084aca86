/*
 * Builds the wrapped SoundManager when the component is created, and describes the component as a
 * start-up service for ISoundManager.
 */
#include "sound/keyed/SoundDecorator.h"

#include "framework/init_queue/InitQueueServiceAttribute.h"

namespace yard {

namespace {
constexpr int kStartUpOrder = 21;
}

void SoundDecorator::Describe(TypeBuilder<SoundDecorator>& type) {
    type.Attribute(InitQueueServiceAttribute(kStartUpOrder, TypeIdOf<ISoundManager>()));
    type.Field("sourceWrapperTemplate", &SoundDecorator::sourceWrapperTemplate);
    type.Field("maxSoundsCount", &SoundDecorator::maxSoundsCount);
    type.Field("silenceNoSoundExceptions", &SoundDecorator::silenceNoSoundExceptions);
}

void SoundDecorator::OnCreate() {
    SingletonComponent::OnCreate();
    // The described fields are read once, here, so later changes to them do not reach the manager.
    // A null template makes the SoundManager constructor throw.
    _soundManager = std::make_unique<SoundManager>(sourceWrapperTemplate, maxSoundsCount, silenceNoSoundExceptions);
}

void SoundDecorator::InitializeService(IServiceContainer& container, CompleteCallback onComplete,
                                       ErrorCallback onError) {
    Manager().InitializeService(container, std::move(onComplete), std::move(onError));
}

} // namespace yard
