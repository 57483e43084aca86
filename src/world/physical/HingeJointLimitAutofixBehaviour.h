#pragma once

#include "engine/scene/SceneObject.h"

namespace yard {

/// Mirrors the joint limits of an item that was placed mirrored. Sits on the item's top object.
class HingeJointLimitAutofixBehaviour final : public Component {
public:
    static void Describe(TypeBuilder<HingeJointLimitAutofixBehaviour>& type);
    bool IsFlipped() const { return _isFlipped; }

private:
    void OnStart() override;

    bool _isFlipped = false;
};

} // namespace yard
