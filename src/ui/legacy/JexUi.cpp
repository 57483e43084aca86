/*
 * Runs screens, popups and curtains as routines spread over several frames. InitUiElements has to
 * finish first: it copies templates under the owner's parents and registers the copies by type,
 * and later requests look them up there. A switch behind a curtain is a chain of callbacks: the
 * curtain covers, the old screen hides, the new one shows, the curtain lifts, and then the history
 * and the switching flag are updated. That flag and the current popup hold back the popup queue,
 * which moves on when a popup closes. A separate component preloads a folder of templates and
 * reports its progress.
 */
#include "ui/legacy/JexUi.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"

namespace yard::jex {

namespace {

/// Real seconds between two looks at whether a queued popup may show.
constexpr float kPopupRetrySeconds = 0.2f;

} // namespace

// Qualifying the function with ui:: also makes the parameter list look names up in that namespace,
// so UiScreenType here is ui::UiScreenType and not the enum of the same name in yard.
void ui::Describe(EnumBuilder<UiScreenType>& type) {
    type.Values({{"Story", UiScreenType::Story},
                 {"Match3", UiScreenType::Match3},
                 {"MinigameSelection", UiScreenType::MinigameSelection},
                 {"Minigame", UiScreenType::Minigame},
                 {"DebugStartMenu", UiScreenType::DebugStartMenu},
                 {"DebugMain", UiScreenType::DebugMain},
                 {"Unknown", UiScreenType::Unknown}});
}

void ui::Describe(EnumBuilder<UiPopupType>& type) {
    type.Values({{"RateGame", UiPopupType::RateGame},
                 {"RateGameRed", UiPopupType::RateGameRed},
                 {"RateGameGreen", UiPopupType::RateGameGreen},
                 {"RateGameBlue", UiPopupType::RateGameBlue},
                 {"Unknown", UiPopupType::Unknown}});
}

void Describe(EnumBuilder<UiCurtainType>& type) {
    type.Values({{"None", UiCurtainType::None},
                 {"UseDefault", UiCurtainType::UseDefault},
                 {"Fade", UiCurtainType::Fade},
                 {"Unknown", UiCurtainType::Unknown}});
}

void Describe(EnumBuilder<UiParentType>& type) {
    type.Names({"FullScreen", "HalfScreenCentered"});
}

void UiOwner::ParentTypes::Describe(TypeBuilder<ParentTypes>& type) {
    type.Field("Fullscreen", &ParentTypes::fullscreen);
    type.Field("HalfScreenCentered", &ParentTypes::halfScreenCentered);
}

void UiOwner::Describe(TypeBuilder<UiOwner>& type) {
    type.Field("UiParents", &UiOwner::uiParents);
}

RectTransform* UiOwner::GetParent(UiParentType type) const {
    switch (type) {
        case UiParentType::HalfScreenCentered: return uiParents.halfScreenCentered.Get();
        case UiParentType::FullScreen: return uiParents.fullscreen.Get();
        // A number outside the two enumerators is logged and treated as full screen.
        default: Log::Error("Unhandled UI parent type: {}", static_cast<int>(type)); return uiParents.fullscreen.Get();
    }
}

void UiPanel::Describe(TypeBuilder<UiPanel>& type) {
    type.Field("Parent", &UiPanel::parent);
    type.Property("Initialized", &UiPanel::Initialized);
    type.Property("IsActiveNow", &UiPanel::IsActiveNow);
}

Routine UiPanel::Init(UiOwner& owner, UiManager& manager) {
    _manager = manager;
    // A second Init first takes the panel back to its hidden, inactive state, so OnInit does not
    // run on a panel that is still showing.
    if (_initialized) co_await UnInit();
    _canvas = GetComponent<Canvas>();
    _owner = owner;
    // The canvas reference has to be set by now: popups and curtains change the canvas in OnInit,
    // and SetContentVisible switches it off.
    OnInit();
    SetContentVisible(false);
    _initialized = true;
}

// Does nothing on a panel that is not initialized. The references to owner, manager and canvas
// stay set; only the visibility and the flag are undone.
Routine UiPanel::UnInit() {
    if (!_initialized) co_return;
    co_await Wait::NextFrame();
    if (_isActiveNow) co_await Hide();
    _initialized = false;
}

Routine UiPanel::Show(Action shown) {
    co_await Wait::NextFrame();
    // Runs while the content is still hidden, so a subclass can fill it in before it is seen.
    PrepareToShow();
    SetContentVisible(true);
    // Set before the callback, so that shown already finds the panel active.
    _isActiveNow = true;
    if (shown) shown();
}

Routine UiPanel::Hide(Action hidden) {
    co_await Wait::NextFrame();
    SetContentVisible(false);
    // OnHidden still sees IsActiveNow as true, while the callback below sees false.
    OnHidden();
    _isActiveNow = false;
    if (hidden) hidden();
}

// Switches the canvas, if there is one, and the direct children; the panel's own object is left
// alone. Showing activates every direct child, including one that was switched off separately.
void UiPanel::SetContentVisible(bool visible) {
    if (_canvas) _canvas->SetEnabled(visible);
    for (Transform* child : GetTransform().Children()) child->Owner().SetActive(visible);
}

void UiScreen::CurtainPerScreen::Describe(TypeBuilder<CurtainPerScreen>& type) {
    type.Field("ScreenToShow", &CurtainPerScreen::screenToShow);
    type.Field("CurtainToUse", &CurtainPerScreen::curtainToUse);
}

void UiScreen::Describe(TypeBuilder<UiScreen>& type) {
    type.Base<UiPanel>();
    type.Field("CurtainType", &UiScreen::curtainType);
    type.Field("ExtendedCurtainSettings", &UiScreen::extendedCurtainSettings);
    type.Field("Type", &UiScreen::screenType);
}

void UiScreen::ReturnToPreviousScreen() {
    if (UiManager* manager = Manager()) manager->ReturnToPreviousScreen();
}

// The list is turned into a map on the first call and kept, so later edits to
// extendedCurtainSettings have no effect. If two entries name the same screen, the later one wins.
// A screen without an entry gets curtainType.
UiCurtainType UiScreen::GetCurtainType(ui::UiScreenType newScreen) {
    if (!_curtainCache) {
        _curtainCache.emplace();
        for (const CurtainPerScreen& entry : extendedCurtainSettings)
            (*_curtainCache)[entry.screenToShow] = entry.curtainToUse;
    }
    const auto found = _curtainCache->find(newScreen);
    return found == _curtainCache->end() ? curtainType : found->second;
}

void UiPopup::Describe(TypeBuilder<UiPopup>& type) {
    type.Base<UiPanel>();
    type.Field("Priority", &UiPopup::priority);
}

void UiPopup::OnInit() {
    if (Canvas* canvas = GetCanvas()) canvas->overrideSorting = true;
}

// The manager hears of it only after Hide is done, at least a frame later. OnPopupClosed then
// clears the current popup and turns to the next one in the queue.
void UiPopup::ClosePopup() {
    StartRoutine(Hide({this, [this] {
                           if (UiManager* manager = Manager()) manager->OnPopupClosed(*this);
                       }}));
}

void UiRateGamePopup::Describe(TypeBuilder<UiRateGamePopup>& type) {
    type.Base<UiPopup>();
    type.Field("PopupType", &UiRateGamePopup::popupType);
}

void UiCurtain::Describe(TypeBuilder<UiCurtain>& type) {
    type.Base<UiPanel>();
    type.Field("MinimumStayTime", &UiCurtain::minimumStayTime);
}

void UiCurtain::OnInit() {
    if (Canvas* canvas = GetCanvas()) canvas->overrideSorting = true;
}

// A plain curtain has no animation, so this ends at once and the curtain simply appears;
// UiCurtainFade overrides both animations.
Routine UiCurtain::PlayShowAnimation() {
    co_return;
}

Routine UiCurtain::PlayHideAnimation() {
    co_return;
}

Routine UiCurtain::ShowCurtain(UiScreen* oldScreen, Action shown, std::function<bool()> isReady, Action prepare) {
    // The old screen may go away during the waits below, so it is held as a Ref and tested again
    // before use.
    const Ref<UiScreen> old = oldScreen;
    co_await Show();
    co_await PlayShowAnimation();
    // Preparation starts only when the curtain is fully shown, which keeps its effects out of
    // sight. After that isReady is asked once a frame; without one there is no wait.
    if (prepare) prepare();
    while (isReady && !isReady()) co_await Wait::NextFrame();
    if (old) {
        // Hide calls shown at its end, when the old screen is already inactive. If there is no old
        // screen, shown is called directly.
        co_await old->Hide(shown);
    } else if (shown) {
        shown();
    }
}

Routine UiCurtain::HideCurtain(UiScreen& newScreen, Action hidden) {
    const Ref<UiScreen> screen = newScreen;
    // The clock starts before the new screen shows, so the frame that Show waits counts toward the
    // minimum stay, while the time spent on covering and preparing does not.
    const float start = Time::Now();
    co_await screen->Show();
    if (screen) co_await HideCurtainRoutine(*screen, Time::Now() - start, hidden);
}

Routine UiCurtain::HideCurtainRoutine(UiScreen& newScreen, float timePassed, Action hidden) {
    const Ref<UiScreen> screen = newScreen;
    // Only the remainder is waited for: with a minimum of 2 seconds and 0.5 already passed, the
    // curtain stays another 1.5. At 2 or more passed it lifts without waiting.
    if (minimumStayTime > 0 && minimumStayTime > timePassed) co_await Wait::Seconds(minimumStayTime - timePassed);
    co_await PlayHideAnimation();
    co_await Hide();
    // The screen is told before the callback. When the manager runs the switch, that callback
    // clears the switching flag, so SwitchingScreens is still true inside
    // OnCurtainAnimationFinished.
    if (screen) screen->OnCurtainAnimationFinished();
    if (hidden) hidden();
}

void UiCurtainFade::Describe(TypeBuilder<UiCurtainFade>& type) {
    type.Base<UiCurtain>();
    type.Field("FadeColor", &UiCurtainFade::fadeColor);
    type.Field("FadeImage", &UiCurtainFade::fadeImage);
    type.Field("FadeInTime", &UiCurtainFade::fadeInTime);
    type.Field("FadeOutTime", &UiCurtainFade::fadeOutTime);
}

Routine UiCurtainFade::Fade(float seconds, bool in) {
    const auto apply = [this](float progress) {
        if (!fadeImage) return;
        Color color = fadeColor;
        color.a = fadeColor.a * std::clamp(progress, 0.0f, 1.0f);
        fadeImage->color = color;
    };
    float elapsed = 0;
    while (elapsed < seconds) {
        apply(in ? elapsed / seconds : 1 - elapsed / seconds);
        co_await Wait::NextFrame();
        elapsed += Time::Delta();
    }
    // The loop stops short of the end value, so it is set here exactly. With zero seconds the loop
    // is skipped, nothing is divided, and this is the only step.
    apply(in ? 1 : 0);
}

void UiHistory::PutScreenToHistory(ui::UiScreenType type) {
    // Only a repeat of the newest entry is dropped: Story, Story is kept as one, but Story,
    // Match3, Story stays as three.
    if (_screens.empty() || _screens.back() != type) _screens.push_back(type);
}

ui::UiScreenType UiHistory::PopScreenFromHistory() {
    if (_screens.empty()) return ui::UiScreenType::Unknown;
    const ui::UiScreenType top = _screens.back();
    _screens.pop_back();
    return top;
}

void UiManager::Describe(TypeBuilder<UiManager>& type) {
    type.Field("UiOwner", &UiManager::uiOwner);
    type.Property("SwitchingScreens", &UiManager::SwitchingScreens);
}

void UiManager::Init(Action) {
    Scenes::KeepAcrossLoads(Owner());
}

namespace {

// Type() works on a template as well as on its copy, so both give the same key. Screens, popups
// and curtains have a map each, so equal numbers among them do not collide.
template <class Element>
int KeyOf(const Element& element) {
    return static_cast<int>(element.Type());
}

} // namespace

// Returns null, after logging, when the template is missing or lacks the component. The parent is
// chosen by the template's own setting; if there is none, the copy is made without a parent.
template <class Element>
Element* UiManager::SpawnUi(const SceneObject* original) {
    const Element* element = original ? original->GetComponent<Element>() : nullptr;
    if (!element) {
        Log::Error("UI prefab is null {}", TypeOf<Element>().name);
        return nullptr;
    }
    RectTransform* parent = uiOwner ? uiOwner->GetParent(element->parent) : nullptr;
    SceneObject& copy = Instantiate(*original, parent ? &parent->GetTransform() : nullptr);
    if (auto* scaler = copy.GetComponent<CanvasScaler>()) yard::Destroy(scaler);
    RectTransform& rect = RectTransform::Of(copy);
    // Anchors in opposite corners with no size delta stretch the copy over its parent, whatever
    // size the template was saved with.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    copy.GetTransform().SetLocalScale(Vec3(1));
    return copy.GetComponent<Element>();
}

template <class Element>
Routine UiManager::InitElements(const Templates& templates, std::map<int, Ref<Element>>& registered) {
    for (const std::string& path : templates) {
        co_await Wait::NextFrame(); // each reference loads in a frame of its own
        const SceneObject* original = Resources::FindTemplate(path);
        const Element* element = original ? original->GetComponent<Element>() : nullptr;
        // Tested on the template before anything is copied, so a type that is already registered
        // is not spawned again. Of two templates with the same type, the first in the list wins.
        if (element && registered.contains(KeyOf(*element))) continue;
        Element* instance = SpawnUi<Element>(original);
        if (!instance) continue;
        co_await instance->Init(*uiOwner, *this);
        // Registered only after Init has finished, so OpenScreen and ShowPopup turn down an
        // element that is still being set up.
        registered[KeyOf(*instance)] = *instance;
    }
}

// The lists are taken by value because InitElements reads them by reference over many frames; this
// routine's frame keeps them alive until then. The three kinds load one after another, and done
// runs after the last.
Routine UiManager::InitUiElements(Templates screens, Templates popups, Templates curtains, Action done) {
    co_await InitElements<UiScreen>(screens, _screens);
    co_await InitElements<UiPopup>(popups, _popups);
    co_await InitElements<UiCurtain>(curtains, _curtains);
    if (done) done();
}

void UiManager::OpenScreen(ui::UiScreenType type, Action opened, std::function<bool()> isReady, Action prepare,
                           bool canReturnWithBackButton) {
    StartRoutine(
        OpenScreenRoutine(type, std::move(opened), std::move(isReady), std::move(prepare), canReturnWithBackButton));
}

// Maps the handler onto the callbacks of the other overload: prepare first, then the readiness
// question once a frame, then the notice that the screen is shown. The lambdas hold the handler by
// reference, so it has to outlive the whole switch.
void UiManager::OpenScreen(IUiScreenSwitchHandler& handler, ui::UiScreenType type, bool canReturnWithBackButton) {
    OpenScreen(
        type, {this, [&handler] { handler.OnNewScreenShown(); }}, [&handler] { return handler.IsReadyToContinue(); },
        {this, [&handler] { handler.PrepareToSwitchScreens(); }}, canReturnWithBackButton);
}

Routine UiManager::OpenScreenRoutine(ui::UiScreenType type, Action opened, std::function<bool()> isReady,
                                     Action prepare, bool canReturnWithBackButton) {
    const auto found = _screens.find(static_cast<int>(type));
    // A type that was never registered ends the request here, and opened is not called.
    if (found == _screens.end() || !found->second) {
        Log::Error("Cannot open screen: {}, such screen is not yet initialized!", EnumName(type));
        co_return;
    }
    UiScreen& screen = *found->second;
    // Asking for the screen that is already current still runs prepare, the wait and opened, so a
    // caller that depends on opened can go on. The history is left unchanged.
    if (_currentScreen.Get() == &screen) {
        Log::Warning("Screen {} is already active!", EnumName(type));
        if (prepare) prepare();
        while (isReady && !isReady()) co_await Wait::NextFrame();
        if (opened) opened();
        co_return;
    }
    if (_currentScreen) {
        if (UiCurtain* curtain = GetCurtain(_currentScreen->GetCurtainType(type))) {
            _switchingScreens = true;
            const Ref<UiScreen> next = screen;
            const Ref<UiCurtain> cover = *curtain;
            // The last step, after the curtain has gone. The history and the flag are settled
            // before opened runs, so opened may ask for another switch or a popup.
            const Action onHidden{this, [this, type, canReturnWithBackButton, opened] {
                                      AddScreenToHistory(type, canReturnWithBackButton);
                                      _switchingScreens = false;
                                      if (opened) opened();
                                  }};
            // Runs when the old screen is hidden. Until then _currentScreen still names the old
            // one, and only now does the new screen take its place and begin to show.
            const Action onShown{this, [this, next, cover, onHidden] {
                                     _currentScreen = next;
                                     if (cover && next) cover->StartRoutine(cover->HideCurtain(*next, onHidden));
                                 }};
            // This routine ends right after starting the curtain's; the two callbacks above carry
            // the rest of the switch.
            curtain->StartRoutine(curtain->ShowCurtain(_currentScreen.Get(), onShown, isReady, prepare));
            co_return;
        }
        Log::Warning("Curtain is null (from {} to {})", EnumName(_currentScreen->Type()), EnumName(type));
    }
    // The way without a curtain, as for the first screen, when there is nothing to cover. The
    // preparation and the wait come before the new screen shows.
    _switchingScreens = true;
    _currentScreen = screen;
    if (prepare) prepare();
    while (isReady && !isReady()) co_await Wait::NextFrame();
    const Ref<UiScreen> shownScreen = screen;
    co_await screen.Show({this, [this, type, canReturnWithBackButton, shownScreen, opened] {
                              AddScreenToHistory(type, canReturnWithBackButton);
                              _switchingScreens = false;
                              // Called here too, although no curtain was used, so a screen can do
                              // its follow-up work there on either path.
                              if (shownScreen) shownScreen->OnCurtainAnimationFinished();
                              if (opened) opened();
                          }});
}

// The first pop removes the current screen, the second yields the one before it. From Story,
// Match3 it takes off both and opens Story, which enters the history again once shown. If there is
// no earlier screen, the result is false and nothing opens.
bool UiManager::ReturnToPreviousScreen(Action opened, std::function<bool()> isReady) {
    _history.PopScreenFromHistory();
    const ui::UiScreenType previous = _history.PopScreenFromHistory();
    if (previous == ui::UiScreenType::Unknown) return false;
    OpenScreen(previous, std::move(opened), std::move(isReady), {}, true);
    return true;
}

// Without the right to return, the new screen replaces the newest entry. With Story, Match3 in the
// history, opening Minigame that way leaves Story, Minigame, so going back leads to Story.
void UiManager::AddScreenToHistory(ui::UiScreenType type, bool canReturnWithBackButton) {
    if (!canReturnWithBackButton) _history.PopScreenFromHistory();
    _history.PutScreenToHistory(type);
}

// The current screen is put back, because ReturnToPreviousScreen expects it as the newest entry
// and discards it first.
void UiManager::ClearScreenHistory() {
    _history.ClearHistory();
    if (_currentScreen) _history.PutScreenToHistory(_currentScreen->Type());
}

void UiManager::ShowPopup(ui::UiPopupType type) {
    if (!_popups.contains(static_cast<int>(type))) {
        return Log::Error("Cannot show popup: {}, such popup is not yet initialized!", EnumName(type));
    }
    // A popup leaves the queue before it is shown, so the one on screen can be queued again; only
    // a second waiting request for the same type is refused.
    if (std::ranges::count(_popupQueue, type) > 0) return Log::Warning("Popup {} is already in queue!", EnumName(type));
    _popupQueue.push_back(type);
    // Sorts ascending, so the lowest number shows first, and a stable sort keeps equal ones in the
    // order of their requests. Priorities 5, 1, 5 become 1, 5, 5 with the two fives in their old
    // order.
    std::ranges::stable_sort(_popupQueue, {}, [this](ui::UiPopupType queued) { return GetPopupPriority(queued); });
    ShowPopups();
}

void UiManager::ShowPopups() {
    // Stopping the earlier routine first leaves one at a time working on the queue. The new one
    // starts from the front, where the sort may have put another popup.
    _popupRoutine.Stop();
    _popupRoutine = StartRoutine(PopupRoutine());
}

// Shows one popup per run; OnPopupClosed starts the next run. The front of the queue is read
// afresh at each retry, and the retries count real seconds.
Routine UiManager::PopupRoutine() {
    if (_popupQueue.empty()) co_return;
    co_await Wait::NextFrame();
    while (!_popupQueue.empty() && !CanShowPopup(_popupQueue.front())) co_await Wait::RealSeconds(kPopupRetrySeconds);
    if (_popupQueue.empty()) co_return;
    const ui::UiPopupType type = _popupQueue.front();
    _popupQueue.erase(_popupQueue.begin());
    const auto found = _popups.find(static_cast<int>(type));
    if (found == _popups.end() || !found->second) co_return;
    // Taken before Show, so CanShowPopup already refuses others during the frame that Show waits.
    _currentPopup = found->second;
    co_await _currentPopup->Show();
}

// A switch in progress or a popup on screen refuses every type. Otherwise the current screen
// decides, and with no screen yet the answer is yes.
bool UiManager::CanShowPopup(ui::UiPopupType type) const {
    if (_switchingScreens || _currentPopup) return false;
    return _currentScreen ? _currentScreen->CanShowPopup(type) : true;
}

void UiManager::OnPopupClosed(UiPopup& popup) {
    // A popup that is not the current one may close without freeing the place or advancing the
    // queue.
    if (_currentPopup.Get() != &popup) return;
    _currentPopup = nullptr;
    ShowPopups();
}

// A type without a live popup ranks as 0, the same as the default priority.
int UiManager::GetPopupPriority(ui::UiPopupType type) const {
    const auto found = _popups.find(static_cast<int>(type));
    return found == _popups.end() || !found->second ? 0 : found->second->priority;
}

// None gives null without a lookup. OpenScreenRoutine takes null to mean that it should switch
// without a curtain.
UiCurtain* UiManager::GetCurtain(UiCurtainType type) const {
    if (type == UiCurtainType::None) return nullptr;
    const auto found = _curtains.find(static_cast<int>(type));
    return found == _curtains.end() ? nullptr : found->second.Get();
}

void DownloadingScreen::Describe(TypeBuilder<DownloadingScreen>& type) {
    type.Field("percentLabel", &DownloadingScreen::percentLabel);
    type.Field("progressImage", &DownloadingScreen::progressImage);
    type.Field("delayBeforeChangeState", &DownloadingScreen::delayBeforeChangeState);
    type.Field("preloadLabel", &DownloadingScreen::preloadLabel);
    type.Property("Progress", &DownloadingScreen::Progress);
}

Routine DownloadingScreen::Download() {
    // Everything in the folder of that name loads, a template a frame.
    const std::vector<std::string> paths = Resources::List(preloadLabel, ".json");
    for (std::size_t index = 0; index < paths.size(); ++index) {
        co_await Wait::NextFrame();
        // A template that fails to load is logged and still counted, so one bad file does not stop
        // the progress.
        try {
            Resources::LoadTemplate(paths[index]);
        } catch (const std::exception& error) {
            Log::Warning("{} did not load: {}", paths[index], error.what());
        }
        const float loaded = static_cast<float>(index + 1) / static_cast<float>(paths.size());
        // Redraws only when the value has grown by more than a hundredth of itself. At 0.5 the
        // next redraw needs more than 0.505, so with 1000 templates several pass between two
        // redraws; with four, each one redraws.
        if (loaded > _progress * 1.01f) {
            _progress = loaded;
            ShowProgress();
        }
    }
    // Covers a last small step that the test above held back, and an empty folder, for which the
    // loop never ran.
    _progress = 1;
    ShowProgress();
    co_await Wait::Seconds(delayBeforeChangeState);
    // Set only after the delay, so the full bar can be seen before IsFinished turns true.
    _finished = true;
}

void DownloadingScreen::ShowProgress() {
    // The bar takes the fraction and the label a whole percentage, and either may be absent. One
    // of eight templates is 0.125, which fills an eighth of the bar and reads 13%.
    if (progressImage) progressImage->fillAmount = _progress;
    // Halves round up.
    if (percentLabel) percentLabel->text = fmt::format("{}%", static_cast<int>(std::floor(_progress * 100 + 0.5f)));
}

void UiTest::Describe(TypeBuilder<UiTest>&) {}

} // namespace yard::jex
