#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "world/ports/IPopups.h"

namespace yard {

class RectTransform;
class SceneObject;

/// The context menu's frame, for its builder to fill.
class IContextMenuPopup : public IPopup {
public:
    virtual RectTransform& ScrollArea() const = 0;
    /// The parent of the command buttons.
    virtual Transform& Content() const = 0;
};

/// What the sandbox asks of the shell's interface.
class ISandboxUi {
public:
    virtual ~ISandboxUi() = default;

    /// Under `parent`, or under the interface's root.
    virtual SceneObject& InstantiateTemplate(std::string_view path, Vec3 position, Transform* parent = nullptr) = 0;
    /// Wraps an instance of the context menu's template.
    virtual std::shared_ptr<IContextMenuPopup> CreateContextMenuPopup(SceneObject& instance) = 0;
    virtual void ShowSaveObjectWindow() = 0;
    virtual void ShowCannotSaveWindow() = 0;
};

} // namespace yard
