#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

/// The extent of a map, which it hands to the camera controller when it starts.
class Bounds final : public Component {
public:
    Box boundingBox;
    float extend = 50;

    static void Describe(TypeBuilder<Bounds>& type);

private:
    void OnStart() override;
};

} // namespace yard
