#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/ScreenPartUiElement.h"

namespace yard {

class CanvasGroup;
class Image;
class RectTransform;
class ShootingManager;

class ShootingBarPanelView final : public Component, public IView {
public:
    Ref<RectTransform> self;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> progressBar;
    /// Its width marks the firing distance on the bar.
    Ref<RectTransform> shootDistance;
    Ref<Image> fillImage, outline, outlineActive;
    float showPanelTimeSec = 0.25f;
    float hidePositionY = 0;
    float showPositionY = 0;

    static void Describe(TypeBuilder<ShootingBarPanelView>& type);
};

/// Shows how far the two fingers of the shooting gesture are spread, for as long as they are down.
class ShootingBarPanel final : public ScreenPartUiElement<ShootingBarPanelView, Ref<RectTransform>> {
public:
    ShootingBarPanel(const ShootingManager& shootingManager, LoopManager& loop)
        : _shootingManager(shootingManager), _loop(loop) {}
    static void Describe(TypeBuilder<ShootingBarPanel>& type);

private:
    void InitializeInternal() override;
    void OnHideInternal() override { HideProgressBar(); }
    void DestroyInternal() override { _transition.Kill(); }
    void Tick();
    void ShowProgressBar();
    void HideProgressBar();
    void SlideAndFade(float y, float alpha);
    void FillProgressBar();

    const ShootingManager& _shootingManager;
    LoopManager& _loop;
    Tween _transition;
    bool _isShown = false;
};

} // namespace yard
