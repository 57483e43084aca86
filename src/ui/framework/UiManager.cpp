/*
 * Builds the interface and tracks which windows are open, covered or set aside. _activeWindows
 * holds the stacking order, while _openWindows and _hiddenWindows refer to the windows themselves:
 * a covered window is on the stack and in the hidden table, one put away by HideWindow in the
 * hidden table alone. ShowWindow, HideWindow and CloseWindow keep these in step with the screen's
 * stack of panel states, and the last two end by bringing back the window beneath. Init has to run
 * before a screen or window is built.
 */
#include "ui/framework/UiManager.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Layers.h"
#include "framework/helpers/Errors.h"
#include "framework/helpers/SceneObjectExtension.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/scene/SceneObjectFactory.h"
#include "ui/popups/ContextMenuPopup.h"
#include "ui/windows/MessageWindows.h"
#include "ui/windows/SaveObjectWindow.h"
#include "world/GameLayers.h"

namespace yard {

namespace {

/// The slots that open the other two send events of their own.
bool IsLogged(UiWindowType type) {
    return type != UiWindowType::BuyItemWindow && type != UiWindowType::RecoverBuddyWindow;
}

template <class Config, class Type>
const Config& RequireConfig(const Config* config, Type type) {
    // Throwing here stops ShowWindow before it has changed the stack or built anything.
    if (!config) throw KeyNotFoundError(fmt::format("Can't find window with UiElementType={}", EnumName(type)));
    return *config;
}

} // namespace

UiManager::UiManager(const ConfigsStorage& configs, const SceneObjectFactory& objectFactory,
                     const ClassFactory& classFactory, const SceneHierarchy& sceneHierarchy,
                     KelpAnalyticsManager& analyticsManager)
    : _uiElementsConfig(configs.GetUiElementsConfig()),
      _objectFactory(objectFactory),
      _classFactory(classFactory),
      _sceneHierarchy(sceneHierarchy),
      _analyticsManager(analyticsManager) {}

void UiManager::Describe(TypeBuilder<UiManager>& type) {
    type.Constructor<const ConfigsStorage&, const SceneObjectFactory&, const ClassFactory&, const SceneHierarchy&,
                     KelpAnalyticsManager&>();
    type.Property("TopWindow", &UiManager::TopWindow);
}

void UiManager::Init() {
    _uiRootParent = _sceneHierarchy.GetElement("Ui").GetTransform();
    _uiLayer = GameLayers::kUi;
    for (const auto& config : _uiElementsConfig.windowConfigs) _dependentPanels.Add(config.uiType, config.panelTypes);
}

void UiManager::Dispose() {
    _activeWindows.clear();
    // Both tables are emptied before the loop starts, so code run by Destroy finds no window open.
    for (const auto& windows : {std::exchange(_openWindows, {}), std::exchange(_hiddenWindows, {})}) {
        for (const auto& [type, window] : windows) {
            if (window) window->Destroy();
        }
    }
    if (_screen) _screen->Destroy();
}

UiElement& UiManager::Build(const SceneObject& original, Transform& parent, int layer, const Recipe& recipe) {
    const std::shared_ptr<UiElement> element = recipe.create();
    SceneObject& object = _objectFactory.Instantiate(original, &parent);
    object.SetName(original.Name());
    SceneObjectExtension::SetLayerRecursively(object, layer);
    // From here the holder on the object owns the element, so the returned reference outlives the
    // local pointer.
    UiElement::Attach(element, object);
    try {
        recipe.preInit(*element);
        element->Initialize();
    } catch (...) {
        // Half a window would cover the screen for good.
        Destroy(object);
        throw;
    }
    return *element;
}

UiElement& UiManager::CreateUiElement(const SceneObject& original, Transform& parent, const Recipe& recipe) {
    // The element takes the layer of its parent, whereas screens and windows get _uiLayer.
    UiElement& element = Build(original, parent, parent.Owner().Layer(), recipe);
    element.Show();
    recipe.shown(element);
    return element;
}

SceneObject& UiManager::InstantiateTemplate(std::string_view path, Vec3 position, Transform* parent) {
    // Without a parent the object goes under the "Ui" root, which Init sets.
    return _objectFactory.Instantiate(Resources::LoadTemplate(path), position, 0, parent ? parent : &*_uiRootParent);
}

std::shared_ptr<IContextMenuPopup> UiManager::CreateContextMenuPopup(SceneObject& instance) {
    return std::make_shared<ContextMenuPopup>(instance.GetTransform());
}

void UiManager::ShowScreen(UiScreenType type, bool isCurrent, const Recipe& recipe) {
    // isCurrent means that _screen passed the cast to the requested class, so it is not null here.
    if (isCurrent && _screen->IsShowed()) return;
    const auto& config = RequireConfig(_uiElementsConfig.TryGetScreenConfig(type), type);
    if (isCurrent) {
        _screen->SetActive(true);
    } else {
        _screen = dynamic_cast<ScreenElement&>(Build(*config.elementTemplate, *_uiRootParent, _uiLayer, recipe));
        _screen->SetScreenType(type);
    }
    _screen->Show();
    recipe.shown(*_screen);
}

WindowElement& UiManager::ShowWindow(UiWindowType type, const Recipe& recipe, bool hidePrevious) {
    if (IsWindowOpen(type)) {
        Log::Warning("you are trying to open an already open window: {}", EnumName(type));
        return *_openWindows.at(type);
    }
    const auto& config = RequireConfig(_uiElementsConfig.TryGetWindowConfig(type), type);
    RemoveFromStack(type); // A covered window comes to the top.
    WindowElement& window = ReuseOrBuildWindow(config, recipe);
    // The type itself has left the stack by now, so TopWindow is the window beneath.
    if (hidePrevious && IsWindowOpen(TopWindow())) MoveToHidden(TopWindow());

    // Listed before Show, so that code run by Show can find the window open and close it.
    _openWindows.Add(type, window);
    window.Show();
    recipe.shown(window);
    // Showing runs the window's own code, which may open others, or close this one.
    if (!IsWindowOpen(type)) return window;

    if (config.isChangeScreenState) _screen->SetNewPanelsState(_dependentPanels.at(type));
    // Sent before the push, so TopWindow still names the window beneath, or None.
    if (IsLogged(type)) _analyticsManager.SendWindowOpened(type, TopWindow());
    _activeWindows.push_back({type, config.isChangeScreenState});
    return window;
}

WindowElement& UiManager::ReuseOrBuildWindow(const UiElementsConfig::WindowConfig& config, const Recipe& recipe) {
    if (const Ref<WindowElement>* hidden = _hiddenWindows.Find(config.uiType)) {
        // Taken before Remove, as the pointer leads into the table. A reused window keeps its
        // sorting and skips preInit.
        WindowElement& window = **hidden;
        _hiddenWindows.Remove(config.uiType);
        window.SetActive(true);
        return window;
    }
    auto& window = dynamic_cast<WindowElement&>(Build(*config.elementTemplate, *_uiRootParent, _uiLayer, recipe));
    window.SetSortingLayerId(config.sortingLayer);
    window.SetSortingOrder(config.orderInLayer);
    return window;
}

void UiManager::HideWindow(UiWindowType type) {
    if (const Ref<WindowElement>* hidden = _hiddenWindows.Find(type)) {
        return Log::Warning("{} already hidden", (*hidden)->ToString());
    }
    if (!IsWindowOpen(type)) return Log::Error("Can't hide {}", EnumName(type));
    RemoveFromStack(type);
    MoveToHidden(type);
    ReportClosed(type);
    UnblockTopWindow();
}

void UiManager::CloseWindow(UiWindowType type) {
    // A window kept by HideWindow is off the stack, and so is left alone.
    if (!IsWindowOpen(type) && !IsOnStack(type)) return;
    auto& table = IsWindowOpen(type) ? _openWindows : _hiddenWindows;
    WindowElement& window = *table.at(type);
    table.Remove(type);
    RemoveFromStack(type);
    // Both records are gone by now, so a nested CloseWindow from the window's own code returns at
    // once.
    window.HideAndDestroy();
    ReportClosed(type);
    UnblockTopWindow();
}

void UiManager::CloseAllWindows() {
    // The types are copied because CloseWindow changes both containers. A window that is open and
    // on the stack is listed twice, and its second CloseWindow finds nothing to do.
    std::vector<UiWindowType> types;
    for (const auto& [type, window] : _openWindows) types.push_back(type);
    for (const ActiveWindow& active : std::views::reverse(_activeWindows)) types.push_back(active.type);
    for (const UiWindowType type : types) CloseWindow(type);
}

void UiManager::MoveToHidden(UiWindowType type) {
    WindowElement& window = *_openWindows.at(type);
    _openWindows.Remove(type);
    _hiddenWindows.Add(type, window);
    // The callback runs when the fade ends, or at once without a CanvasGroup. If the window is
    // shown again first, Fade kills the pending one.
    window.Hide({&window, [&window] { window.SetActive(false); }});
}

void UiManager::RemoveFromStack(UiWindowType type) {
    const auto entry = std::ranges::find(_activeWindows, type, &ActiveWindow::type);
    if (entry == _activeWindows.end()) return;
    const bool changedScreenState = entry->changedScreenState;
    // The screen's states lie in the same order as the flagged entries. If the first and third of
    // three windows changed the panels, removing the first counts 1 above it, and depth 1 drops
    // its state from under the third's. The count has to come before erase, which invalidates the
    // iterator.
    const auto statesAbove =
        std::ranges::count(entry + 1, _activeWindows.end(), true, &ActiveWindow::changedScreenState);
    _activeWindows.erase(entry);
    if (changedScreenState) _screen->SetPanelsPreviousState(static_cast<int>(statesAbove));
}

void UiManager::ReportClosed(UiWindowType type) {
    if (IsLogged(type)) _analyticsManager.SendWindowClosed(type);
}

void UiManager::UnblockTopWindow() {
    const UiWindowType type = TopWindow();
    // A window that was left visible beneath the other is still in _openWindows and needs nothing.
    if (!_hiddenWindows.contains(type)) return;
    WindowElement& window = *_hiddenWindows.at(type);
    _hiddenWindows.Remove(type);
    _openWindows.Add(type, window);
    window.SetActive(true);
    window.Show();
}

void UiManager::ShowSaveObjectWindow() {
    ShowWindow<SaveObjectWindow>(UiWindowType::SaveObjectWindow);
}

void UiManager::ShowCannotSaveWindow() {
    ShowWindow<CannotSaveWindow>(UiWindowType::CannotSaveWindow);
}

bool UiManager::IsOnStack(UiWindowType type) const {
    // Covered windows count here, unlike in IsWindowOpen.
    return std::ranges::count(_activeWindows, type, &ActiveWindow::type) > 0;
}

} // namespace yard
