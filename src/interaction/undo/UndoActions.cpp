/*
 * Undo entries that remove what the player made or pasted. Each holds references to its objects,
 * which may go away by other means while the entry waits. HasAnythingLeft therefore looks at the
 * objects themselves, and the history asks it before calling Undo, which destroys whatever remains
 * and shows a notification.
 */
#include "interaction/undo/UndoActions.h"

#include "framework/helpers/Errors.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"

namespace yard {

namespace {

/// Destroys a scene object or a component; anything else that an entry might hold is left alone.
void DestroyThing(Object* thing) {
    // A cast of null gives null, so a reference whose object has gone falls through both branches.
    if (auto* object = dynamic_cast<SceneObject*>(thing)) {
        Destroy(object);
    } else if (auto* component = dynamic_cast<Component*>(thing)) {
        Destroy(component);
    }
}

void AnnounceRemoval(const std::string& displayName) {
    NotificationControllerBehaviour::Show("<b>" + strings::ToUpper(displayName) + "</b> removed");
}

// An object already waiting to be destroyed counts as gone, though its reference still leads to
// it.
bool IsLive(const Ref<Object>& thing) {
    Object* object = thing.Get();
    if (!object) return false;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object)) return !sceneObject->IsPendingDestroy();
    if (auto* component = dynamic_cast<Component*>(object)) return !component->IsPendingDestroy();
    return true;
}

} // namespace

void IUndoableAction::Redo() {
    throw NotImplementedError("Redo is not supported by the undo history");
}

// The fallback for entries that do not track single objects.
bool IUndoableAction::HasAnythingLeft() const {
    return IsValid();
}

ObjectCreationAction::ObjectCreationAction(SceneObject& object) : ObjectCreationAction(object, object.Name()) {}

ObjectCreationAction::ObjectCreationAction(Component& component)
    : ObjectCreationAction(component, component.ObjectName()) {}

// The notice appears even if nothing was left to destroy, so ask HasAnythingLeft first.
void ObjectCreationAction::Undo() {
    for (const Ref<Object>& thing : relevantObjects) DestroyThing(thing.Get());
    AnnounceRemoval(displayName);
}

// Counts references, not living objects: one whose object has gone still makes the entry valid.
bool ObjectCreationAction::IsValid() const {
    return !relevantObjects.empty();
}

bool ObjectCreationAction::HasAnythingLeft() const {
    for (const Ref<Object>& thing : relevantObjects) {
        if (IsLive(thing)) return true;
    }
    return false;
}

// One match is enough, so an entry with several objects is found through any of them.
bool ObjectCreationAction::IsRelatedTo(const Object& object) const {
    for (const Ref<Object>& thing : relevantObjects) {
        if (thing.Identity() == object.Identity()) return true;
    }
    return false;
}

void PasteLoadAction::Undo() {
    for (const Ref<Object>& thing : relevantObjects) DestroyThing(thing.Get());
    AnnounceRemoval(displayName);
}

// True even for an empty list; HasAnythingLeft is the test that tells whether something remains.
bool PasteLoadAction::IsValid() const {
    return true;
}

bool PasteLoadAction::HasAnythingLeft() const {
    for (const Ref<Object>& thing : relevantObjects) {
        if (IsLive(thing)) return true;
    }
    return false;
}

bool PasteLoadAction::IsRelatedTo(const Object& object) const {
    for (const Ref<Object>& thing : relevantObjects) {
        if (thing.Identity() == object.Identity()) return true;
    }
    return false;
}

} // namespace yard
