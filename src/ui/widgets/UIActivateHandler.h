#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace yard {

class Image;
class RectTransform;

/// The gauge of the two-finger activation power. It slides in along one curve while the object under the finger is a
/// gun or an explosive being charged, and out along the other; a change of direction starts from the height it has.
class UIActivateHandler final : public Component {
public:
    static void Describe(TypeBuilder<UIActivateHandler>& type);

    bool NeedShow() const { return _needShow; }
    void OnPowerChanged(float power);
    /// Where on `curve` the gauge stands at height `y`; 0 if no piece of the curve passes it.
    static float TimeAt(const Curve& curve, float y);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetNeedShow(bool needShow);
    Routine Slide(const Curve& curve);

    Ref<Image> _fillImage;
    Curve _showCurve;
    Curve _hideCurve;
    bool _needShow = false;
    RoutineHandle _slide;
    Ref<RectTransform> _rect;
};

/// A panel with nothing to do.
class RightPanel final : public Component {
public:
    static void Describe(TypeBuilder<RightPanel>& type);
};

} // namespace yard
