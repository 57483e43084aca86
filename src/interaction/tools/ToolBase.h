#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "interaction/tools/ToolType.h"

namespace yard {

class IPopups;
class ISandboxAnalytics;
class PhysicalBeh;
class Rigidbody;

/// Base of the tools. All of them sit on the one "GameTool" object, and ToolManager drives the current one.
/// It finds a tool in the type registry by its ToolType's name: register the class, with ToolBase among its bases.
class ToolBase : public Component {
public:
    /// The object that the press began on. The tool manager sets and clears it.
    Ref<PhysicalBeh> activeSingleSelected;

    static void Describe(TypeBuilder<ToolBase>& type);
    void Construct(IPopups& popups, ISandboxAnalytics& analytics);

    /// Otherwise a long hold on empty space starts a box selection.
    virtual bool UsesEmptyDrag() const { return true; }
    virtual ToolType Type() const = 0;

    virtual void OnToolChosen() = 0;
    virtual void OnToolUnchosen() = 0;
    /// A press began, on an object or on empty space.
    virtual void OnSelect() = 0;
    /// Lays one saved connection through these world points.
    virtual void OnToolLoadFromSave(const std::vector<Vec2>& generatePoints) = 0;
    /// Each frame of the press.
    virtual void OnHold() = 0;
    virtual void OnLongHold() {}
    virtual void ContextMenuShow() {}
    /// Each physics step while a finger is down anywhere, also on the interface.
    virtual void OnFixedHold() = 0;
    /// The work on the object ends. It also comes without an OnSelect before it.
    virtual void OnDeselect() = 0;

    /// The body of "GameTool".
    Rigidbody& GetRigidbody();
    /// Reports a use of the tool to analytics.
    void ToolUsed();

protected:
    IPopups& Popups() const { return Required(_popups); }

private:
    IPopups* _popups = nullptr;
    ISandboxAnalytics* _analytics = nullptr;
    Ref<Rigidbody> _rigidbody;
};

} // namespace yard
