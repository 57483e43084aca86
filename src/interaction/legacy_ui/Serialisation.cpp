/*
 * Gives a spawned object and its descendants GUIDs when the object starts. OnStart first collects
 * the descendants and then adds the missing identities, so no component is added while the walk is
 * running.
 */
#include "interaction/legacy_ui/Serialisation.h"

#include "engine/io/Identity.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/behaviours/SpawnableAsset.h"

namespace yard {

void SerialisableIdentity::Describe(TypeBuilder<SerialisableIdentity>& type) {
    type.Field("UniqueIdentity", &SerialisableIdentity::uniqueIdentity);
}

void SerialisableIdentity::Regenerate() {
    uniqueIdentity = NewGuid();
}

void SerialiseInstructions::Describe(TypeBuilder<SerialiseInstructions>& type) {
    type.Field("OriginalSpawnableAsset", &SerialiseInstructions::originalSpawnableAsset);
}

void SerialiseInstructions::OnStart() {
    relevantTransforms.clear();
    Owner().Walk(true, [&](SceneObject& part) {
        // The object itself is left out of the list, which is why it is identified separately
        // below.
        if (&part != &Owner()) relevantTransforms.emplace_back(&part.GetTransform());
        return true;
    });

    const auto identify = [](SceneObject& part) {
        // An identity that is already there keeps its GUID, so whatever refers to the part by it
        // still finds it.
        if (!part.GetComponent<SerialisableIdentity>()) part.AddComponent<SerialisableIdentity>().Regenerate();
    };
    identify(Owner());
    for (const Ref<Transform>& transform : relevantTransforms) {
        if (transform) identify(transform->Owner());
    }
}

} // namespace yard
