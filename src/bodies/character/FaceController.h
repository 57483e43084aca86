#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"

namespace yard {

class BodyPartBehaviour;
class Character;
class Sprite;
class SpriteRenderer;

/// The glare of a bright light. Sits beside a trigger that covers what the light reaches.
class BlindZone final : public Component {
public:
    /// How near a head must be to `lightPoint`.
    float blindDistance = 0;
    Ref<Collider> lightPoint;
    Ref<Collider> blindArea;

    ~BlindZone() override;

    static void Describe(TypeBuilder<BlindZone>& type);
    /// How many zones have come to life in a scene and are not yet freed: while there are none, no face needs to look
    /// for one among what it touches.
    static int LiveCount() { return _liveCount; }

private:
    void OnCreate() override;

    static inline int _liveCount = 0;
    bool _counted = false;
};

/// Swaps the head's sprite to show the character's state, blinks, and shuts the eyes against a glare.
class alignas(64) FaceController final : public Component {
public:
    enum class LookDirection { Right, Left };

    std::shared_ptr<Sprite> idleSprite, blinkSprite, desorientationSprite, painSprite, deadSprite;
    // Seconds
    float openEyesTimeMin = 2;
    float openEyesTimeMax = 8;
    float closedEyesTimeMin = 0.1f;
    float closedEyesTimeMax = 0.5f;
    /// While the character is not mirrored.
    LookDirection lookDirection = LookDirection::Right;
    Ref<BodyPartBehaviour> head;
    /// What the frame reads, this and the blinking below, shares a line: the face is line-aligned.
    Ref<Character> character;

    static void Describe(TypeBuilder<FaceController>& type);

    bool IsBlind() const { return _isBlind; }

private:
    void OnCreate() override;
    /// The glare lasts a step; with none, the step rests until a glare comes.
    void OnStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;
    void OnDestroy() override;

    void Blink();
    void SetHeadState();
    void Show(const std::shared_ptr<Sprite>& face);

    bool _isEyesOpen = false;
    float _timeUntilBlink = 0;
    bool _isBlind = false;
    Ref<SpriteRenderer> _headRenderer;
};

void Describe(EnumBuilder<FaceController::LookDirection>& type);

} // namespace yard
