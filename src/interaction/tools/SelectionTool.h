#pragma once

#include <span>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace yard {

class PhysicalBeh;
class SceneObject;

/// What the player has picked: physical objects, which show an outline, or else one wire or pin.
class SelectionTool final : public Object {
public:
    /// The tool manager's. Null outside the sandbox.
    static inline Ref<SelectionTool> main;

    /// Also raised by a call that changed nothing.
    Event<> selectionChanged;

    SelectionTool() { main = this; }

    /// The selectable object under the pointer, or null.
    Ref<PhysicalBeh> CurrentlyUnderMouse() const { return _hover; }
    void SetHovering(Ref<PhysicalBeh> object) { _hover = object; }

    /// Copies, in the order of selection, without what has been destroyed since.
    std::vector<Ref<PhysicalBeh>> SelectedObjects() const;
    std::vector<Ref<SceneObject>> SelectedTools() const;
    bool IsSelected(const PhysicalBeh* object) const;

    void ClearSelection();
    /// With `multiple` it is added to the selection. One that is not selectable is ignored.
    void Select(PhysicalBeh& object, bool multiple = false);
    void Select(std::span<const Ref<PhysicalBeh>> objects, bool multiple = false);
    void Deselect(const PhysicalBeh& object);
    /// Makes a wire or a pin all that is selected.
    void SelectTool(SceneObject& tool);
    void DeselectTool(const SceneObject& tool);
    void RefreshOutlines() const;

    /// The list of all wires and pins, which they keep up themselves.
    void AddTool(SceneObject& tool);
    void RemoveTool(const SceneObject& tool);
    const std::vector<Ref<SceneObject>>& GetTools() const { return _tools; }

private:
    void Add(PhysicalBeh& object);
    void Announce() const;

    std::vector<Ref<PhysicalBeh>> _rawSelection;
    std::vector<Ref<SceneObject>> _rawSelectionTools;
    std::vector<Ref<SceneObject>> _tools;
    Ref<PhysicalBeh> _hover;
};

} // namespace yard
