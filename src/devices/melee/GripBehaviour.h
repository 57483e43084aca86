#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "world/Messages.h"

namespace yard {

class BodyPartBehaviour;
class Character;
class PhysicalBeh;
struct GripData;

/// Lets a hand hold an item. A character's fixed hand takes an item by its first grip point; its hinge hand joins in
/// at the second one, if there is one, once that comes within reach.
class GripBehaviour final : public Component, public Messages::IUse {
public:
    enum class JointType { Fixed, Hinge };

    /// Further from the hand than this, the item is slipping.
    static constexpr float kMaxGripIntegrityDistance = 0.1f;
    /// How near the second grip point must come to the hinge hand.
    static constexpr float kMinHingeGripDistance = 0.1f;
    static constexpr float kGrippedSubjectMass = 0.01f;

    /// In the hand's local space.
    Vec2 gripPosition;
    JointType gripJointType = JointType::Fixed;
    /// Left out, it is the one above the hand.
    Ref<Character> character;

    static void Describe(TypeBuilder<GripBehaviour>& type);

    /// The item in the hand, or the one that a hinge hand waits to take.
    Ref<PhysicalBeh> CurrentlyHolding() const { return _currentlyHolding; }
    bool IsHolding() const { return _isHolding; }
    /// Whether `part` belongs to a character that has `item` in one of its hands.
    static bool IsWielder(const SceneObject& part, const PhysicalBeh& item);

    /// Takes the item that is the signal's whole path, unless the hand is full.
    void Use(const UseSignal& signal) override;
    void PickUpNearestObject(SceneObject& object);
    void AttachPrimaryGrip(PhysicalBeh& item, const GripData& grip);
    /// Gives the item back all that holding it changed. Harmless on an empty hand.
    void DropObject();

private:
    void OnCreate() override;
    void OnStart() override;
    /// Its frame rests while the hand is empty and waits for no second grip point, once no pose of the character
    /// keeps its arm limp.
    void OnFrame() override;
    void KeepHold();
    /// Whether the arm and forearm have the stiffness 0 in every pose, which an empty hand's frame writes into the
    /// active one. Only the hand itself changes it, in its frame.
    bool ArmIsStiffInEveryPose();
    /// Logs once when it has none.
    bool HasCharacter();
    void OnStep() override;
    void OnDisable() override { DropObject(); }

    bool Holds(const PhysicalBeh& item) const { return _isHolding && _currentlyHolding.Get() == &item; }
    Vec2 WorldGripPoint() const;
    void TakeFromOtherHands(const PhysicalBeh& item);
    void DrawBehindHand(PhysicalBeh& item);
    void Join(Joint& joint, const PhysicalBeh& item);
    void PlaceInHand(PhysicalBeh& item, const GripData& grip);
    void SetIgnoresBody(PhysicalBeh& item, bool ignore) const;
    void TryAttachHingeGrip();
    /// Gives how far the item's grip point is from the hand's.
    bool CheckGripIntegrity(Vec2& offset) const;
    void SetArmRigidityModifier(float modifier);
    void RestoreItem(PhysicalBeh& item);

    Ref<PhysicalBeh> _physicalBeh;
    Ref<PhysicalBeh> _currentlyHolding;
    bool _isHolding = false;
    /// The item has put the character into its pose.
    bool _overridesPose = false;
    bool _toldNoCharacter = false;
    Ref<Joint> _joint;
    /// All the colliders of the character.
    std::vector<Ref<Collider>> _noCollide;
    float _initialSubjectMass = 0;
    int _oldSortingOrder = 0;
    Ref<BodyPartBehaviour> _arm;
    Ref<BodyPartBehaviour> _forearm;
    /// Where the arm's and the forearm's entries were last found in the active pose.
    std::uint32_t _armEntryHint = 0;
    std::uint32_t _forearmEntryHint = 0;
};

void Describe(EnumBuilder<GripBehaviour::JointType>& type);

} // namespace yard
