#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/render/SortingLayer.h"
#include "ui/framework/UiTypes.h"

namespace yard {

class SceneObject;

/// A piece of the interface: a plain object that drives one scene object.
class IUiElement {
public:
    virtual ~IUiElement() = default;

    virtual bool IsShowed() const = 0;
    virtual SceneObject& GetSceneObject() const = 0;
    virtual void SetSceneObject(SceneObject& object) = 0;
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    /// On an element that is not shown it does nothing, and does not call back.
    virtual void Hide(Action hidden = {}) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Destroy() = 0;
};

class IUiSortable {
public:
    virtual ~IUiSortable() = default;

    virtual void SetSortingLayerId(SortingLayer layer) = 0;
    virtual void SetSortingOrder(int order) = 0;
};

using UiPanelTypes = std::vector<UiPanelType>;

/// Holds panels, and a stack of states that say which of them are visible.
class IScreen {
public:
    virtual ~IScreen() = default;

    virtual UiScreenType ScreenType() const = 0;
    virtual void SetScreenType(UiScreenType type) = 0;
    virtual void SetNewPanelsState(const UiPanelTypes& visible) = 0;
    /// Rewrites the top state.
    virtual void ChangePanelsState(const UiPanelTypes& visible) = 0;
    /// Drops the top state, or the one `depth` below it.
    virtual void SetPanelsPreviousState(int depth = 0) = 0;
    /// Null if there is no such panel.
    virtual IUiElement* GetPanel(UiPanelType type) const = 0;
};

/// Something whose items a tutorial can put out of use. Each operation says whether it went through.
template <class Item>
class ILockable {
public:
    virtual ~ILockable() = default;

    virtual bool Lock(const std::vector<Item>& items) = 0;
    virtual bool Unlock(const std::vector<Item>& items) = 0;
    virtual bool LockAll() = 0;
    virtual bool UnlockAll() = 0;
};

/// Something whose items a tutorial can choose for the player.
template <class Item>
class ITutorialControlled {
public:
    virtual ~ITutorialControlled() = default;

    virtual void Activate(Item item) = 0;
};

/// Marks the component that holds an element's widgets.
class IView {
public:
    virtual ~IView() = default;
};

/// The view of an element that has none.
class EmptyView final : public IView {};

} // namespace yard
