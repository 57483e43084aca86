#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace yard {

class Component;
class SceneObject;

/// One entry of the undo history.
class IUndoableAction {
public:
    virtual ~IUndoableAction() = default;

    virtual void Undo() = 0;
    /// No entry supports it: throws NotImplementedError.
    virtual void Redo();
    /// Whether undoing it would still do anything.
    virtual bool IsValid() const = 0;
    virtual bool IsRelatedTo(const Object& object) const = 0;
    /// Whether any of what it holds still stands, so that undoing it would remove something.
    virtual bool HasAnythingLeft() const;
};

/// Something that the player made. Undoing destroys it and says so.
class ObjectCreationAction final : public IUndoableAction {
public:
    std::string displayName;
    /// Scene objects or components.
    std::set<Ref<Object>> relevantObjects;

    ObjectCreationAction(Object& object, std::string name) : displayName(std::move(name)), relevantObjects{object} {}
    /// These show the object's own name.
    explicit ObjectCreationAction(SceneObject& object);
    explicit ObjectCreationAction(Component& component);

    void Undo() override;
    bool IsValid() const override;
    bool IsRelatedTo(const Object& object) const override;
    bool HasAnythingLeft() const override;
};

/// The same for a list of things that arrived together.
class PasteLoadAction final : public IUndoableAction {
public:
    std::string displayName;
    std::vector<Ref<Object>> relevantObjects;

    PasteLoadAction(std::vector<Ref<Object>> objects, std::string name)
        : displayName(std::move(name)), relevantObjects(std::move(objects)) {}

    void Undo() override;
    bool IsValid() const override;
    bool IsRelatedTo(const Object& object) const override;
    bool HasAnythingLeft() const override;
};

} // namespace yard
