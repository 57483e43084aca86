#pragma once

#include "engine/scene/Transform.h"
#include "world/ports/IPopups.h"

namespace yard {

/// A popup over one object of the interface. `Contract` is IPopup or an interface derived from it.
template <class Contract = IPopup>
class PopupBase : public Object, public Contract {
public:
    explicit PopupBase(Transform& popupTransform) : _popupTransform(popupTransform) {}

    Transform* PopupTransform() const final { return _popupTransform; }
    void Hide() override { this->onHide(this->Type()); }

private:
    Ref<Transform> _popupTransform;
};

} // namespace yard
