/*
 * Runs the life of an interface element, from its attachment to a scene object through showing and
 * hiding to a single destruction. The holder component keeps the element alive with its object,
 * and whichever is destroyed first takes the other along. Subscriptions made through Listen and
 * EveryFrame end in Destroy.
 */
#include "ui/framework/UiElementBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "sound/SoundManagerWrapper.h"
#include "ui/framework/UiManager.h"
#include "world/loop/LoopManager.h"

namespace yard {

namespace {

/// Owns the element of its object, and destroys it if the object goes first.
class UiElementHolder final : public Component {
public:
    std::shared_ptr<UiElement> element;

private:
    void OnDestroy() override {
        // If the element started the destruction, this second call returns at once, because
        // _isDestroyed is set.
        if (element) element->Destroy();
    }
};

} // namespace

void UiElement::Describe(TypeBuilder<UiElement>& type) {
    type.Inject(&UiElement::Construct);
}

void UiElement::Construct(UiManager& uiManager, SoundManagerWrapper& soundManager,
                          KelpAnalyticsManager& analyticsManager) {
    _uiManager = &uiManager;
    _soundManager = &soundManager;
    _analyticsManager = &analyticsManager;
}

void UiElement::Attach(std::shared_ptr<UiElement> element, SceneObject& object) {
    element->SetSceneObject(object);
    object.AddComponent<UiElementHolder>().element = std::move(element);
}

std::string UiElement::ToString() const {
    return DynamicTypeOf(*this).name;
}

void UiElement::Initialize() {
    // InitializeInternal may use View(), so the view is bound first.
    BindView();
    InitializeInternal();
}

void UiElement::Show() {
    // The flag changes before the hooks run, so a nested Show does nothing and a Hide from
    // OnShowInternal takes effect.
    if (std::exchange(_isShowed, true)) return;
    OnShowInternal();
    PlayShowAnimation({});
}

void UiElement::Hide(Action hidden) {
    if (!std::exchange(_isShowed, false)) return;
    OnHideInternal();
    PlayHideAnimation(std::move(hidden));
}

void UiElement::SetActive(bool active) {
    _sceneObject->SetActive(active);
}

void UiElement::Destroy() {
    if (std::exchange(_isDestroyed, true)) return;
    // Handlers go first, so that DestroyInternal does not run with them still attached.
    _subscriptions.clear();
    DestroyInternal();
    yard::Destroy(_sceneObject.Get());
}

void UiElement::PlaySound(SoundName sound) const {
    _soundManager->Play(sound);
}

void UiElement::Listen(Button& button, const Action& clicked) {
    button.clicked += clicked;
    // The button may be gone before the element, hence the Ref.
    Keep(Subscription([button = Ref(button), clicked] {
        if (button) button->clicked -= clicked;
    }));
}

void UiElement::EveryFrame(LoopManager& loop, const Action& tick) {
    loop.LoopOn(tick);
    // Holds the loop by reference, so the loop has to outlive the element.
    Keep(Subscription([&loop, tick] { loop.LoopOff(tick); }));
}

} // namespace yard
