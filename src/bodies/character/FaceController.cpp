/*
 * Shows the character's mood by swapping the head's sprite. Pain, unconsciousness and death arrive
 * through the character's state event, while OnFrame makes the eyes blink as long as an activated
 * character is Idle. Blindness comes from the physics side: OnTriggerStay sets it while the head
 * faces a near light, and OnStep clears it again and rests, so it lasts only as long as the
 * trigger keeps renewing it.
 */
#include "bodies/character/FaceController.h"

#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Queries.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace yard {

void Describe(EnumBuilder<FaceController::LookDirection>& type) {
    type.Names({"Right", "Left"});
}

void BlindZone::Describe(TypeBuilder<BlindZone>& type) {
    type.Field("blindDistance", &BlindZone::blindDistance);
    type.Field("lightPoint", &BlindZone::lightPoint);
    type.Field("blindArea", &BlindZone::blindArea);
}

BlindZone::~BlindZone() {
    // A zone whose OnCreate never ran was not counted, so it must not lower the count.
    if (_counted) --_liveCount;
}

// Counted from its creation, which only a zone in a scene has, until it is freed: a face's look-up finds it until then,
// also after its end.
void BlindZone::OnCreate() {
    // The exchange makes a second call harmless: the zone is counted once.
    if (!std::exchange(_counted, true)) ++_liveCount;
}

void FaceController::Describe(TypeBuilder<FaceController>& type) {
    type.Field("idleSprite", &FaceController::idleSprite);
    type.Field("blinkSprite", &FaceController::blinkSprite);
    type.Field("desorientationSprite", &FaceController::desorientationSprite);
    type.Field("painSprite", &FaceController::painSprite);
    type.Field("deadSprite", &FaceController::deadSprite);
    type.Field("openEyesTimeMin", &FaceController::openEyesTimeMin);
    type.Field("openEyesTimeMax", &FaceController::openEyesTimeMax);
    type.Field("closedEyesTimeMin", &FaceController::closedEyesTimeMin);
    type.Field("closedEyesTimeMax", &FaceController::closedEyesTimeMax);
    type.Field("lookDirection", &FaceController::lookDirection);
    type.Field("character", &FaceController::character);
    type.Field("head", &FaceController::head);
    type.Property("IsBlind", &FaceController::IsBlind);
}

void FaceController::OnCreate() {
    if (head) _headRenderer = head->GetComponent<SpriteRenderer>();
    if (character) character->onCharacterStateChanged += {this, &FaceController::SetHeadState};
}

void FaceController::OnDestroy() {
    // The event outlives this object if the character does, so the handler has to be taken off.
    if (character) character->onCharacterStateChanged -= {this, &FaceController::SetHeadState};
}

void FaceController::OnTriggerStay(Collider& other) {
    // A head in a heap touches dozens of limbs a step, none of them a light; looking for a zone above each of them is
    // the cost of this hook, and it is wasted while no zone exists.
    if (BlindZone::LiveCount() == 0) return;
    if (!head || head->isZombie || !head->collider || !character) return;
    const BlindZone* zone = other.GetComponent<BlindZone>();
    // The zone may sit on the collider's own object or on one above it; the own object is tried
    // first.
    if (!zone) zone = other.GetComponentInParent<BlindZone>();
    if (!zone || !zone->lightPoint) return;
    const Separation separation = head->collider->SeparationFrom(*zone->lightPoint);
    // Only the sign matters. The scale cancels mirroring: a normal of -1 at scale 1.1 and a normal
    // of 1 at scale -1.1 both give -1.1, which counts as looking at the light for a face drawn to
    // the right.
    const float facing = separation.normal.x * character->GetTransform().LocalScale().x;
    const bool looksAtLight = lookDirection == LookDirection::Right ? facing < 0 : facing > 0;
    if (looksAtLight && separation.distance < zone->blindDistance) {
        _isBlind = true;
        // OnStep puts itself to rest after clearing the flag, so it has to be woken here or the
        // blindness would never end.
        ResumeHook(Hook::Step);
    }
}

void FaceController::OnStep() {
    _isBlind = false;
    RestHook(Hook::Step);
}

void FaceController::OnFrame() {
    if (!character || !character->isActivated || character->CurrentState() != Character::CharacterState::Idle) return;
    Blink();
}

void FaceController::Blink() {
    if (_isBlind) {
        Show(blinkSprite);
        // With the timer at 0, the first frame without blindness flips `_isEyesOpen`, which
        // blindness leaves untouched. Eyes that were closed before open at once; eyes that were
        // open stay shut for one more closed interval.
        _timeUntilBlink = 0;
        return;
    }
    _timeUntilBlink -= Time::Delta();
    if (_timeUntilBlink > 0) return;
    // Flips at most once a frame, and time overrun is dropped, since the next interval is drawn
    // afresh.
    _isEyesOpen = !_isEyesOpen;
    _timeUntilBlink = _isEyesOpen ? Random::Range(openEyesTimeMin, openEyesTimeMax)
                                  : Random::Range(closedEyesTimeMin, closedEyesTimeMax);
    Show(_isEyesOpen ? idleSprite : blinkSprite);
}

void FaceController::SetHeadState() {
    if (!head || !character) return;
    switch (character->CurrentState()) {
        case Character::CharacterState::Dead: Show(deadSprite); break;
        case Character::CharacterState::Pain: Show(painSprite); break;
        case Character::CharacterState::Unconconscious: Show(desorientationSprite); break;
        // Idle swaps nothing here; Blink puts up the next face when its timer runs out.
        case Character::CharacterState::Idle: break;
    }
}

void FaceController::Show(const std::shared_ptr<Sprite>& face) {
    // A face without a sprite leaves the present one in place.
    if (_headRenderer && face && _headRenderer->sprite != face) _headRenderer->sprite = face;
}

} // namespace yard
