#pragma once

#include "engine/core/Delegate.h"

namespace yard {

class Transform;

enum class PopupType { None, ContextMenu };

/// A small piece of interface that lies over the sandbox until it is dismissed.
class IPopup {
public:
    virtual ~IPopup() = default;

    virtual PopupType Type() const = 0;
    /// Null once the popup's object has been destroyed.
    virtual Transform* PopupTransform() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    /// Raised when it has finished hiding.
    Event<PopupType> onHide;
};

/// Shows at most one popup at a time.
class IPopups {
public:
    virtual ~IPopups() = default;

    virtual void Show(PopupType type) = 0;
    virtual void Hide(PopupType type) = 0;
};

} // namespace yard
