/*
 * Declares the panels, the manager that switches them, and a loading screen. Screens, popups and
 * curtains share UiPanel, which provides initialization, showing and hiding, while subclasses add
 * behaviour through virtual hooks. The manager needs its owner assigned and InitUiElements
 * finished before it can open screens or show popups. It keeps the registered elements, the
 * history, the popup queue and the switching flag together, because each of them affects what may
 * be shown next.
 */
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace yard {

class Canvas;
class Image;
class Label;
class RectTransform;

// An older interface layer: screens switched behind curtains, a history for going back, and popups shown one at a
// time by priority. The game's own interface is UiManager; nothing in the game creates these.
namespace jex {

namespace ui {
// A separate enum from yard::UiScreenType, with other values, so code in jex writes the ui::
// prefix.
enum class UiScreenType {
    Story = 0,
    Match3 = 1,
    MinigameSelection = 2,
    Minigame = 3,
    DebugStartMenu = 200,
    DebugMain = 201,
    Unknown = 255
};
enum class UiPopupType { RateGame = 0, RateGameRed = 1, RateGameGreen = 2, RateGameBlue = 3, Unknown = 255 };
void Describe(EnumBuilder<UiScreenType>& type);
void Describe(EnumBuilder<UiPopupType>& type);
} // namespace ui

// None means that no curtain is looked up. Unknown is what the UiCurtain base reports as its own
// type.
enum class UiCurtainType { None = 0, UseDefault = 1, Fade = 2, Unknown = 255 };
enum class UiParentType { FullScreen = 0, HalfScreenCentered = 1 };
void Describe(EnumBuilder<UiCurtainType>& type);
void Describe(EnumBuilder<UiParentType>& type);

class UiManager;

/// The parents under which elements are placed.
class UiOwner final : public Component {
public:
    struct ParentTypes {
        Ref<RectTransform> fullscreen;
        Ref<RectTransform> halfScreenCentered;

        static void Describe(TypeBuilder<ParentTypes>& type);
    };
    ParentTypes uiParents;

    static void Describe(TypeBuilder<UiOwner>& type);
    RectTransform* GetParent(UiParentType type) const;
};

/// A screen, popup or curtain: hidden until shown, each step a frame later.
class UiPanel : public Component {
public:
    // Read from the template when it is copied, to choose where the copy goes; changing it on a
    // live panel does not move it.
    UiParentType parent = UiParentType::FullScreen;

    static void Describe(TypeBuilder<UiPanel>& type);

    bool Initialized() const { return _initialized; }
    bool IsActiveNow() const { return _isActiveNow; }
    UiManager* Manager() const { return _manager.Get(); }

    // Has to run before Show: it finds the canvas that SetContentVisible switches and stores the
    // manager that ClosePopup reports to.
    Routine Init(UiOwner& owner, UiManager& manager);
    Routine UnInit();
    // The callback comes last, at least a frame after the routine begins.
    Routine Show(Action shown = {});
    Routine Hide(Action hidden = {});
    void SetContentVisible(bool visible);

protected:
    // Hooks for subclasses. OnUpdate runs each frame while the panel is active, PrepareToShow
    // before the content appears, OnHidden after it is gone, and OnInit once per Init.
    virtual void OnUpdate() {}
    virtual void PrepareToShow() {}
    virtual void OnHidden() {}
    virtual void OnInit() {}
    Canvas* GetCanvas() const { return _canvas.Get(); }

private:
    void OnFrame() override {
        if (_isActiveNow) OnUpdate();
    }

    bool _initialized = false;
    // True from the moment the content is shown until OnHidden has returned.
    bool _isActiveNow = false;
    Ref<UiOwner> _owner;
    Ref<UiManager> _manager;
    Ref<Canvas> _canvas;
};

class UiScreen : public UiPanel {
public:
    struct CurtainPerScreen {
        ui::UiScreenType screenToShow = ui::UiScreenType::Unknown;
        UiCurtainType curtainToUse = UiCurtainType::UseDefault;

        static void Describe(TypeBuilder<CurtainPerScreen>& type);
    };
    // Used when this screen is left, not when it is opened: the manager asks the old screen which
    // curtain to use.
    UiCurtainType curtainType = UiCurtainType::UseDefault;
    // Exceptions to curtainType for particular target screens, read once at the first
    // GetCurtainType.
    std::vector<CurtainPerScreen> extendedCurtainSettings;
    // The key under which the manager registers the screen, so it has to be unique: a second
    // template with the same type is skipped.
    ui::UiScreenType screenType = ui::UiScreenType::Unknown;

    static void Describe(TypeBuilder<UiScreen>& type);
    virtual ui::UiScreenType Type() const { return screenType; }
    virtual bool CanShowPopup(ui::UiPopupType) const { return true; }
    virtual void OnCurtainAnimationFinished() {}
    virtual void ReturnToPreviousScreen();
    UiCurtainType GetCurtainType(ui::UiScreenType newScreen);

private:
    std::optional<std::map<ui::UiScreenType, UiCurtainType>> _curtainCache;
};

class UiPopup : public UiPanel {
public:
    // Lower numbers show first. The queue is sorted only when a popup is added, so a change made
    // later takes effect at the next request.
    int priority = 0;

    static void Describe(TypeBuilder<UiPopup>& type);
    // The key for registration and for ShowPopup. Subclasses override it, since two popups that
    // both answer Unknown could not be registered together.
    virtual ui::UiPopupType Type() const { return ui::UiPopupType::Unknown; }
    void ClosePopup();

protected:
    void OnInit() override;
};

class UiRateGamePopup final : public UiPopup {
public:
    // One class serves several popup types; the value in the template decides which one a copy is.
    ui::UiPopupType popupType = ui::UiPopupType::RateGame;

    static void Describe(TypeBuilder<UiRateGamePopup>& type);
    ui::UiPopupType Type() const override { return popupType; }
};

class UiCurtain : public UiPanel {
public:
    /// Seconds of game time that the curtain stays at least.
    float minimumStayTime = 0;

    static void Describe(TypeBuilder<UiCurtain>& type);
    // The key by which GetCurtain finds the curtain, so a subclass has to return the type that
    // screens ask for.
    virtual UiCurtainType Type() const { return UiCurtainType::Unknown; }
    virtual Routine PlayShowAnimation();
    virtual Routine PlayHideAnimation();
    /// Covers the old screen, hides it behind the curtain and calls `shown`.
    Routine ShowCurtain(UiScreen* oldScreen, Action shown, std::function<bool()> isReady, Action prepare);
    /// Shows the new screen behind the curtain, then lifts it.
    Routine HideCurtain(UiScreen& newScreen, Action hidden);
    // The time passed is in seconds and is taken off minimumStayTime; the animation begins after
    // the rest has been waited out.
    Routine HideCurtainRoutine(UiScreen& newScreen, float timePassed, Action hidden);

protected:
    void OnInit() override;
};

class UiCurtainFade final : public UiCurtain {
public:
    // The alpha is the opacity of the full cover, so a value below 1 lets the switch behind the
    // curtain show through.
    Color fadeColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Image> fadeImage;
    float fadeInTime = 0.5f;
    float fadeOutTime = 0.5f;

    static void Describe(TypeBuilder<UiCurtainFade>& type);
    UiCurtainType Type() const override { return UiCurtainType::Fade; }
    Routine PlayShowAnimation() override { return Fade(fadeInTime, true); }
    Routine PlayHideAnimation() override { return Fade(fadeOutTime, false); }

private:
    Routine Fade(float seconds, bool in);
};

/// Told of each step of a screen switch.
class IUiScreenSwitchHandler {
public:
    virtual ~IUiScreenSwitchHandler() = default;
    // Called once per switch, before the first IsReadyToContinue.
    virtual void PrepareToSwitchScreens() = 0;
    // Asked once a frame until it returns true; the switch stands still until then.
    virtual bool IsReadyToContinue() = 0;
    virtual void OnNewScreenShown() = 0;
};

/// The screens seen, the newest on top.
class UiHistory {
public:
    void PutScreenToHistory(ui::UiScreenType type);
    /// Unknown when empty.
    ui::UiScreenType PopScreenFromHistory();
    void ClearHistory() { _screens.clear(); }
    /// Oldest first.
    const std::vector<ui::UiScreenType>& DebugGetScreenHistory() const { return _screens; }

private:
    std::vector<ui::UiScreenType> _screens;
};

class UiManager final : public Component {
public:
    using Templates = std::vector<std::string>;

    // Has to be assigned before InitUiElements, because each panel's Init takes the owner by
    // reference.
    Ref<UiOwner> uiOwner;

    static void Describe(TypeBuilder<UiManager>& type);

    /// Keeps the manager across scene loads. The callback is left to the owner.
    void Init(Action done);
    Routine InitUiElements(Templates screens, Templates popups, Templates curtains, Action done);

    // Returns before the switch has happened; opened tells when the new screen is up. With
    // canReturnWithBackButton false, the new screen takes the place of the newest history entry.
    void OpenScreen(ui::UiScreenType type, Action opened = {}, std::function<bool()> isReady = {}, Action prepare = {},
                    bool canReturnWithBackButton = true);
    void OpenScreen(IUiScreenSwitchHandler& handler, ui::UiScreenType type, bool canReturnWithBackButton = true);
    // True means only that an earlier screen was found and its opening has started.
    bool ReturnToPreviousScreen(Action opened = {}, std::function<bool()> isReady = {});
    void AddScreenToHistory(ui::UiScreenType type, bool canReturnWithBackButton);
    void ClearScreenHistory();
    void DebugShowCurrentHistory() const {}

    void ShowPopup(ui::UiPopupType type);
    bool CanShowPopup(ui::UiPopupType type) const;
    void OnPopupClosed(UiPopup& popup);
    int GetPopupPriority(ui::UiPopupType type) const;
    UiCurtain* GetCurtain(UiCurtainType type) const;

    UiScreen* CurrentScreen() const { return _currentScreen.Get(); }
    UiPopup* CurrentPopup() const { return _currentPopup.Get(); }
    bool SwitchingScreens() const { return _switchingScreens; }
    const UiHistory& History() const { return _history; }
    const std::vector<ui::UiPopupType>& PopupQueue() const { return _popupQueue; }

private:
    template <class Element>
    Routine InitElements(const Templates& templates, std::map<int, Ref<Element>>& registered);
    template <class Element>
    Element* SpawnUi(const SceneObject* original);
    Routine OpenScreenRoutine(ui::UiScreenType type, Action opened, std::function<bool()> isReady, Action prepare,
                              bool canReturnWithBackButton);
    void ShowPopups();
    Routine PopupRoutine();

    // Elements by their Type() as a number. They are added when their Init is done and stay hidden
    // until shown.
    std::map<int, Ref<UiScreen>> _screens;
    std::map<int, Ref<UiPopup>> _popups;
    std::map<int, Ref<UiCurtain>> _curtains;
    // Waiting popups in the order they will show, without the one on screen.
    std::vector<ui::UiPopupType> _popupQueue;
    // Set just before a popup shows and cleared by OnPopupClosed; while it is set, no other popup
    // may show.
    Ref<UiPopup> _currentPopup;
    RoutineHandle _popupRoutine;
    UiHistory _history;
    // During a switch behind a curtain this remains the old screen until that has been hidden.
    Ref<UiScreen> _currentScreen;
    // True from the start of a switch until the history entry of the new screen is made; popups
    // wait meanwhile.
    bool _switchingScreens = false;
};

/// Loads everything in the folder `preloadLabel` before the game goes on, with a bar and a percentage.
class DownloadingScreen final : public Component {
public:
    Ref<Label> percentLabel;
    Ref<Image> progressImage;
    // Seconds between the full bar and IsFinished turning true.
    float delayBeforeChangeState = 1;
    std::string preloadLabel = "Preload";

    static void Describe(TypeBuilder<DownloadingScreen>& type);
    // From 0 to 1. It moves in steps, as small increases are held back until they add up.
    float Progress() const { return _progress; }
    bool IsFinished() const { return _finished; }

private:
    void OnStart() override { StartRoutine(Download()); }
    Routine Download();
    void ShowProgress();

    float _progress = 0;
    bool _finished = false;
};

/// Does nothing.
class UiTest final : public Component {
public:
    static void Describe(TypeBuilder<UiTest>& type);
};

} // namespace jex

} // namespace yard
