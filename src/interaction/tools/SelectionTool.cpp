/*
 * Holds the current pick as two lists of references, one of physical objects and one of tool
 * objects, and keeps the outlines in step with the first. The two lists displace each other: Add
 * empties the tool list when a new object comes in, and SelectTool empties the object list.
 * References may outlive their objects, so readers filter or test them. A separate list registers
 * the tools that exist and has no part in selecting.
 */
#include "interaction/tools/SelectionTool.h"

#include <algorithm>

#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

template <class T>
std::vector<Ref<T>> Living(const std::vector<Ref<T>>& list) {
    std::vector<Ref<T>> living;
    for (const Ref<T>& entry : list) {
        if (entry) living.push_back(entry);
    }
    return living;
}

} // namespace

std::vector<Ref<PhysicalBeh>> SelectionTool::SelectedObjects() const {
    return Living(_rawSelection);
}

std::vector<Ref<SceneObject>> SelectionTool::SelectedTools() const {
    return Living(_rawSelectionTools);
}

bool SelectionTool::IsSelected(const PhysicalBeh* object) const {
    return object && std::ranges::any_of(_rawSelection,
                                         [object](const Ref<PhysicalBeh>& entry) { return entry.Get() == object; });
}

void SelectionTool::ClearSelection() {
    for (const Ref<PhysicalBeh>& object : _rawSelection) {
        if (object) object->SetShowOutline(false);
    }
    _rawSelection.clear();
    _rawSelectionTools.clear();
    RefreshOutlines();
    Announce();
}

void SelectionTool::Select(PhysicalBeh& object, bool multiple) {
    if (!object.selectable) return;
    if (!multiple) {
        // The object being selected is left out, since Add lights it anyway; if it is selected
        // already, its outline doesn't go off in between.
        for (const Ref<PhysicalBeh>& dropped : _rawSelection) {
            if (dropped && dropped != &object) dropped->SetShowOutline(false);
        }
        _rawSelection.clear();
    }
    Add(object);
    Announce();
}

void SelectionTool::Select(std::span<const Ref<PhysicalBeh>> objects, bool multiple) {
    if (!multiple) _rawSelection.clear();
    for (const Ref<PhysicalBeh>& object : objects) {
        if (object && object->selectable) Add(*object);
    }
    // Objects dropped by the clear above still show their outlines, and this pass over the world
    // puts them out.
    RefreshOutlines();
    Announce();
}

void SelectionTool::Deselect(const PhysicalBeh& object) {
    const auto found = std::ranges::find_if(
        _rawSelection, [&object](const Ref<PhysicalBeh>& entry) { return entry.Get() == &object; });
    if (found != _rawSelection.end()) {
        if (*found) (*found)->SetShowOutline(false);
        _rawSelection.erase(found);
    }
    RefreshOutlines();
    Announce();
}

void SelectionTool::SelectTool(SceneObject& tool) {
    for (const Ref<PhysicalBeh>& object : _rawSelection) {
        if (object) object->SetShowOutline(false);
    }
    _rawSelection.clear();
    _rawSelectionTools.assign(1, &tool);
    Announce();
}

void SelectionTool::DeselectTool(const SceneObject& tool) {
    std::erase_if(_rawSelectionTools, [&tool](const Ref<SceneObject>& entry) { return entry.Get() == &tool; });
}

void SelectionTool::RefreshOutlines() const {
    if (!World::main) return;
    for (const Ref<PhysicalBeh>& object : World::main->PhysicalObjectsInWorld()) {
        // IsSelected searches the list from the start, so the pass costs world objects times
        // selected objects.
        if (object) object->SetShowOutline(IsSelected(object));
    }
}

void SelectionTool::AddTool(SceneObject& tool) {
    _tools.emplace_back(&tool);
}

void SelectionTool::RemoveTool(const SceneObject& tool) {
    const auto found =
        std::ranges::find_if(_tools, [&tool](const Ref<SceneObject>& entry) { return entry.Get() == &tool; });
    if (found != _tools.end()) _tools.erase(found);
}

void SelectionTool::Add(PhysicalBeh& object) {
    // Destroyed objects leave the selection before anything reads it again.
    std::erase_if(_rawSelection, [](const Ref<PhysicalBeh>& entry) { return !entry; });
    // Set before the duplicate check, so that selecting a listed object again still restores its
    // outline.
    object.SetShowOutline(true);
    if (IsSelected(&object)) return;
    _rawSelectionTools.clear();
    _rawSelection.emplace_back(&object);
}

// Callers run this last, when lists and outlines are settled, so that a handler which reads the
// selection sees the new state.
void SelectionTool::Announce() const {
    selectionChanged();
}

} // namespace yard
