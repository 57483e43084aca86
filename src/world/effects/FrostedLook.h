#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// Frosts an object that the player has frozen in place, so it is plain why it no longer moves. Each of its sprites
/// gets a pale icy copy of itself drawn just above it, which keeps the outline and shape but washes the colours out
/// to blue-white. Removing the component takes the frost away again.
class FrostedLook final : public Component {
public:
    /// The colour of the frost layer; its alpha is how much of the object shows through.
    static const Color kFrost;
    /// The name of each frost layer.
    static constexpr const char* kLayerName = "Frost";

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<Ref<SceneObject>> _layers;
};

} // namespace yard
