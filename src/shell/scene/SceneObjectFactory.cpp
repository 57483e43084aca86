/*
 * Copies an object under a parent, either leaving the placement to the engine or passing on the
 * original's own position and angle.
 */
#include "shell/scene/SceneObjectFactory.h"

namespace yard {

SceneObject& SceneObjectFactory::Instantiate(const SceneObject& original, Transform* parent,
                                             bool worldPositionStays) const {
    // The yard:: prefix is needed, since a plain Instantiate would find this class's members and
    // not the engine's function.
    if (!worldPositionStays) return yard::Instantiate(original, parent);
    return Instantiate(original, original.GetTransform().Position(), original.GetTransform().Angle(), parent);
}

} // namespace yard
