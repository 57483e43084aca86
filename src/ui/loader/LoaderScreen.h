#pragma once

#include "engine/scene/Component.h"

namespace yard {

class Label;
class RectTransform;

/// The progress bar of start-up. It eases towards a target percentage, which every finished service raises.
class LoaderScreen final : public Component {
public:
    static void Describe(TypeBuilder<LoaderScreen>& type);

    void SetProgress(float percent) { _targetProgressPercent = percent; }
    void AddProgress(float percent) { _targetProgressPercent += percent; }
    /// Without easing.
    void SetProgressRaw(float percent) { _currentProgressPercent = _targetProgressPercent = percent; }
    /// The percentage drawn, and the one it eases towards.
    float CurrentProgress() const { return _currentProgressPercent; }
    float TargetProgress() const { return _targetProgressPercent; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnOnServicePostInit() { AddProgress(_percentPerService); }
    void FillProgress(float percent);

    Ref<RectTransform> _progressBar;
    Ref<RectTransform> _progress;
    Ref<Label> _progressText;
    float _lerpSpeed = 10;
    float _percentPerService = 10;
    float _currentProgressPercent = 0;
    float _targetProgressPercent = 0;
};

} // namespace yard
