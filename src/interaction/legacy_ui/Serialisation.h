#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class SpawnableAsset;

/// Attribute of a field that saving a scene leaves out.
struct SkipSerialisationAttribute {};

/// Names a part of an object across a save, so that joints can find it again.
class SerialisableIdentity final : public Component {
public:
    /// A GUID as text.
    std::string uniqueIdentity;

    static void Describe(TypeBuilder<SerialisableIdentity>& type);
    void Regenerate();
};

/// Records where a spawned object came from. When it starts, it gives the object and each part an identity.
class SerialiseInstructions final : public Component {
public:
    std::shared_ptr<SpawnableAsset> originalSpawnableAsset;
    /// All descendants.
    std::vector<Ref<Transform>> relevantTransforms;

    static void Describe(TypeBuilder<SerialiseInstructions>& type);

private:
    void OnStart() override;
};

/// Marks an object whose sprites a texture pack may replace.
class TexturePackApplier final : public Component {};

} // namespace yard
