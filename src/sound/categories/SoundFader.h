#pragma once

#include "engine/core/Math.h"

namespace yard {

/// A volume factor on its way to 0 or 1. Its owner moves `elapsed`. A new fade picks up where an unfinished one is.
class SoundFader {
public:
    float elapsed = 0;

    bool IsFading() const { return elapsed < _fadeDuration; }
    float Fade() const {
        return Clamp01(_fadeDuration <= 0 ? _targetValue : Lerp(_initialValue, _targetValue, elapsed / _fadeDuration));
    }
    void FadeIn(float time) { Begin(0, 1, time); }
    void FadeOut(float time) { Begin(1, 0, time); }
    void Reset() { *this = {}; }

private:
    void Begin(float from, float to, float time) {
        _initialValue = IsFading() ? Fade() : from;
        _targetValue = to;
        _fadeDuration = time;
        elapsed = 0;
    }

    float _fadeDuration = 0;
    float _initialValue = 1;
    float _targetValue = 1;
};

} // namespace yard
