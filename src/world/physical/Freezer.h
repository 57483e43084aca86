#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

class BodyPartVisualBeh;
class Rigidbody;

/// Counts the requests that a body stand still. The last release makes it dynamic, whatever it was before.
namespace Freezer {

void RequestFreeze(Rigidbody* body);
void RequestUnfreeze(Rigidbody* body);
/// Forgets every body, without touching it.
void Clear();

} // namespace Freezer

/// Marks an object that is frozen into ice. For as long as it exists, a limb does not rot.
class FrozenObject final : public Component {
private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<BodyPartVisualBeh> _skin;
    bool _shouldRotOriginal = false;
};

} // namespace yard
