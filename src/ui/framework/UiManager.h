#pragma once

#include <functional>
#include <map>

#include "shell/scene/ClassFactory.h"
#include "ui/framework/CanvasUiElement.h"
#include "ui/framework/ScreenUiElement.h"
#include "ui/framework/UiElementsConfig.h"
#include "world/ports/ISandboxUi.h"

namespace yard {

class ConfigsStorage;
class KelpAnalyticsManager;
class SceneHierarchy;
class SceneObjectFactory;

/// The interface of the sandbox's scene: one screen, a stack of windows, and a factory for their parts.
/// The elements that it returns belong to their scene objects; keep a `Ref` to them.
class UiManager final : public Object, public ISandboxUi, public IDisposable {
public:
    template <class Element>
    using Callback = std::type_identity_t<std::function<void(Element&)>>;

    UiManager(const ConfigsStorage& configs, const SceneObjectFactory& objectFactory, const ClassFactory& classFactory,
              const SceneHierarchy& sceneHierarchy, KelpAnalyticsManager& analyticsManager);
    static void Describe(TypeBuilder<UiManager>& type);

    void Init();
    void Dispose() override;

    /// Does nothing if that screen is showing.
    template <class S>
    void ShowScreen(UiScreenType type, Callback<S> shown = {}) {
        ShowScreen(type, dynamic_cast<S*>(_screen.Get()) != nullptr, RecipeFor<S>({}, shown));
    }
    /// Null if the screen has no such panel.
    IUiElement* GetUiPanel(UiPanelType type) const { return _screen ? _screen->GetPanel(type) : nullptr; }
    /// Exactly these panels become visible.
    void ChangeScreenPanelsVisibility(const UiPanelTypes& visible) { _screen->ChangePanelsState(visible); }

    /// Opens a window, or returns the one of that type that is open. `preInit` is called only for a new instance.
    /// With `hidePrevious`, the window beneath is hidden until this one goes.
    template <class W>
    W* ShowWindow(UiWindowType type, Callback<W> preInit = {}, Callback<W> shown = {}, bool hidePrevious = true) {
        return dynamic_cast<W*>(&ShowWindow(type, RecipeFor<W>(preInit, shown), hidePrevious));
    }
    /// False, with the open window as the result, if one of that type is open.
    template <class W>
    bool TryShowWindow(UiWindowType type, W*& window, Callback<W> preInit = {}, Callback<W> shown = {},
                       bool hidePrevious = true) {
        const bool wasOpen = IsWindowOpen(type);
        window =
            wasOpen ? dynamic_cast<W*>(_openWindows.at(type).Get()) : ShowWindow<W>(type, preInit, shown, hidePrevious);
        return !wasOpen;
    }
    /// Keeps the window for the next ShowWindow of its type.
    void HideWindow(UiWindowType type);
    /// Fades and destroys a window that is open or covered by another; does nothing for any other.
    void CloseWindow(UiWindowType type);
    void CloseAllWindows();
    bool IsWindowOpen(UiWindowType type) const { return _openWindows.contains(type); }
    /// None without a window.
    UiWindowType TopWindow() const { return _activeWindows.empty() ? UiWindowType::None : _activeWindows.back().type; }

    /// Makes, initialises and shows a free-standing element, such as a slot.
    template <class E>
    E* CreateUiElement(const SceneObject& original, Transform& parent, Callback<E> preInit = {},
                       Callback<E> shown = {}) {
        return static_cast<E*>(&CreateUiElement(original, parent, RecipeFor<E>(preInit, shown)));
    }
    /// Hides it, then destroys it.
    template <class E>
    void CloseUiElement(E& element, Callback<E> closed = {}) {
        element.Hide({&element, [&element, closed] {
                          element.Destroy();
                          if (closed) closed(element);
                      }});
    }

    SceneObject& InstantiateTemplate(std::string_view path, Vec3 position, Transform* parent = nullptr) override;
    std::shared_ptr<IContextMenuPopup> CreateContextMenuPopup(SceneObject& instance) override;
    void ShowSaveObjectWindow() override;
    void ShowCannotSaveWindow() override;

private:
    /// How to make an element of one class, and what its maker wants done before and after.
    struct Recipe {
        std::function<std::shared_ptr<UiElement>()> create;
        std::function<void(UiElement&)> preInit;
        std::function<void(UiElement&)> shown;
    };

    struct ActiveWindow {
        UiWindowType type;
        /// It has pushed a state on the screen's stack.
        bool changedScreenState = false;
    };

    template <class E>
    Recipe RecipeFor(const Callback<E>& preInit, const Callback<E>& shown) const {
        const auto widen = [](const Callback<E>& call) {
            return [call](UiElement& element) {
                if (call) call(dynamic_cast<E&>(element));
            };
        };
        return {[this] { return _classFactory.Create<E>(); }, widen(preInit), widen(shown)};
    }

    void ShowScreen(UiScreenType type, bool isCurrent, const Recipe& recipe);
    WindowElement& ShowWindow(UiWindowType type, const Recipe& recipe, bool hidePrevious);
    UiElement& CreateUiElement(const SceneObject& original, Transform& parent, const Recipe& recipe);
    UiElement& Build(const SceneObject& original, Transform& parent, int layer, const Recipe& recipe);
    WindowElement& ReuseOrBuildWindow(const UiElementsConfig::WindowConfig& config, const Recipe& recipe);
    void MoveToHidden(UiWindowType type);
    void RemoveFromStack(UiWindowType type);
    void ReportClosed(UiWindowType type);
    void UnblockTopWindow();
    bool IsOnStack(UiWindowType type) const;

    const UiElementsConfig& _uiElementsConfig;
    const SceneObjectFactory& _objectFactory;
    const ClassFactory& _classFactory;
    const SceneHierarchy& _sceneHierarchy;
    KelpAnalyticsManager& _analyticsManager;
    Ref<Transform> _uiRootParent;
    int _uiLayer = 0;
    Ref<ScreenElement> _screen;
    OrderedMap<UiWindowType, UiPanelTypes> _dependentPanels;
    OrderedMap<UiWindowType, Ref<WindowElement>> _openWindows;
    /// Those covered by another window, and those kept for reuse.
    OrderedMap<UiWindowType, Ref<WindowElement>> _hiddenWindows;
    /// The open and the covered ones, the top last.
    std::vector<ActiveWindow> _activeWindows;
};

} // namespace yard
