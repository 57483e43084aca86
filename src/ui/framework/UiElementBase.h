#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/scene/SceneObject.h"
#include "ui/framework/UiInterfaces.h"

namespace yard {

class Button;
class KelpAnalyticsManager;
class LoopManager;
class SoundManagerWrapper;
class UiManager;
enum class SoundName;

/// What all elements share; derive from UiElementBase<View>, and begin Describe with `type.Base<UiElement>()`.
///
/// An element belongs to its scene object. After `Destroy` both last until the end of the frame, so a handler may
/// close its own window and go on. Keep a `Ref` to an element for longer.
class UiElement : public Object, public IUiElement {
public:
    static void Describe(TypeBuilder<UiElement>& type);
    void Construct(UiManager& uiManager, SoundManagerWrapper& soundManager, KelpAnalyticsManager& analyticsManager);
    /// Hands the element over to `object`, which it then drives.
    static void Attach(std::shared_ptr<UiElement> element, SceneObject& object);

    /// The name of its class.
    std::string ToString() const;
    bool IsShowed() const final { return _isShowed; }
    bool IsDestroyed() const { return _isDestroyed; }
    SceneObject& GetSceneObject() const final { return *_sceneObject; }
    void SetSceneObject(SceneObject& object) final { _sceneObject = object; }
    void Initialize() final;
    void Show() final;
    void Hide(Action hidden = {}) final;
    void SetActive(bool active) override;
    void Destroy() final;

protected:
    virtual void PlayShowAnimation(Action done) { done(); }
    virtual void PlayHideAnimation(Action done) { done(); }
    // An override calls its base.
    virtual void InitializeInternal() {}
    virtual void OnShowInternal() {}
    virtual void OnHideInternal() {}
    virtual void DestroyInternal() {}

    UiManager& Ui() const { return *_uiManager; }
    SoundManagerWrapper& SoundManager() const { return *_soundManager; }
    KelpAnalyticsManager& AnalyticsManager() const { return *_analyticsManager; }
    void PlaySound(SoundName sound) const;

    // Each of these lasts until the element is destroyed.
    void Listen(Button& button, const Action& clicked);
    void EveryFrame(LoopManager& loop, const Action& tick);
    void Keep(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

    /// For an element that is visible from the start, without a `Show`.
    void MarkShown() { _isShowed = true; }

private:
    virtual void BindView() = 0;

    Ref<SceneObject> _sceneObject;
    UiManager* _uiManager = nullptr;
    SoundManagerWrapper* _soundManager = nullptr;
    KelpAnalyticsManager* _analyticsManager = nullptr;
    std::vector<Subscription> _subscriptions;
    bool _isShowed = false;
    bool _isDestroyed = false;
};

/// An element whose widgets are in the `TView` component of its scene object.
template <class TView, class Kind = UiElement>
class UiElementBase : public Kind {
    static_assert(std::is_base_of_v<IView, TView>);

public:
    /// Bound by `Initialize`.
    TView& View() const { return *_view; }

private:
    void BindView() final {
        if constexpr (!std::is_same_v<TView, EmptyView>) {
            _view = this->GetSceneObject().template RequireComponent<TView>();
        }
    }

    Ref<TView> _view;
};

} // namespace yard
