#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class PhysicalBeh;

/// Destroys a group once all the physical objects in it have disintegrated.
class DisintegrationCounterBehaviour final : public Component {
public:
    int disintegrationCount = 0;

    static void Describe(TypeBuilder<DisintegrationCounterBehaviour>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    void Count(PhysicalBeh& disintegrated);

    std::vector<Ref<PhysicalBeh>> _children;
};

} // namespace yard
