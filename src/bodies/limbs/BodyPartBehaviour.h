#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "bodies/character/RagdollPose.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/liquids/LiquidType.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/InlineList.h"
#include "engine/physics/Joints.h"
#include "engine/scene/Component.h"
#include "world/Messages.h"
#include "world/loop/ManagerUpdater.h"
#include "world/physical/IContextable.h"

namespace yard {

class AudioClip;
class BodyPartVisualBeh;
class Character;
class DecalData;
class GripBehaviour;
class Liquid;
class LiquidFlowBehaviour;
class ParticleSystem;
class PhysicalBeh;
class Rigidbody;
class ToolManager;

/// One piece of a character: its health, its core temperature, its bone, the muscle in the hinge to its parent limb,
/// and what damage does to them and to the character. Beside it sit a PhysicalBeh, a ConnectedNode, its blood
/// (LiquidFlowBehaviour), its skin (BodyPartVisualBeh), a collider and, on a hand, a GripBehaviour.
class alignas(64) BodyPartBehaviour final : public Component,
                                            public Messages::IShot,
                                            public Messages::IExitShot,
                                            public Messages::ISlice,
                                            public Messages::IDamage,
                                            public Messages::IWaterImpact,
                                            public IManagedBehaviour,
                                            public IContextable {
public:
    enum class BodyPart { Head, Torso, Legs, Arms };

    /// From full oxygen to none.
    static constexpr float kDrownTimeInSeconds = 40;
    /// How near to a vital box a wound must be, in local units.
    static constexpr float kVitalReach = 0.1142857f;

private:
    /// The two powers of the blood that set the muscle's strength, given back while the blood and the exponent stay the
    /// same to the bit: they seldom change from one step to the next, and the muscle is reckoned several times a step.
    /// It starts as the powers of full blood to the exponent 0, which are what std::pow gives.
    struct BloodPowers {
        std::uint32_t exponent = 0;
        std::uint32_t amount = std::bit_cast<std::uint32_t>(1.0f);
        std::uint32_t flow = std::bit_cast<std::uint32_t>(1.0f);
        float amountPower = 1;
        float flowPower = 1;
    };
    /// A triangle of the collider and the sum of the areas up to it.
    struct MeshTriangle {
        std::array<Vec2, 3> corners;
        float cumulativeArea = 0;
    };

public:
    // The fields that the limb's step and frame read come first, packed on six lines after its bases, so that a walk
    // over the limbs touches few lines of each; what only wounds, impacts, the status bar and set-up read comes at the
    // end of the class. The limb starts on a cache line of its own. The first line after its bases holds all that the
    // character's survey of its limbs reads in each frame, and the first three lines all that the limb's frame reads.

    // The first line: the survey's.
    /// Its physical object and joint node, taken when it is created.
    Ref<PhysicalBeh> physicalBeh;
    Ref<ConnectedNode> node;

private:
    // What was last read of the graph of joints, good while ConnectedNodesController::Version() stays as it was then:
    // the limb asks whether it is attached several times a step and frame, and the graph changes far more seldom.
    mutable std::uint64_t _attachedVersion = 0;

public:
    float initialHealth = 0;
    /// Set by templates; what damage and healing change.
    float health = 100;
    bool partIsDamaged = false;

private:
    mutable bool _attached = true;
    bool _isOnFloor = false;

public:
    bool broken = false;
    /// Stiff, however warm it is.
    bool frozen = false;
    bool isActiveInCurrentPose = false;
    /// Set by templates.
    bool hasBrain = false;
    bool isZombie = false;
    /// Set by templates: stops what comes from outside; its own ailments still hurt it.
    bool immuneToDamage = false;

private:
    bool _isNeedBreakJoint = false;

public:
    /// Set by templates: how its muscle keeps its balance.
    bool doStumble = false;
    bool doBalanceJerk = false;
    float internalTemperature = 0;

    // The second line: its other companions, taken when it is created.
    Ref<Character> character;
    Ref<LiquidFlowBehaviour> liquidFlowBehaviour;
    Ref<BodyPartVisualBeh> bodyPartVisualBeh;
    /// Null on the root limb, and once it has torn.
    Ref<HingeJoint> joint;

    // The third line: the rest of what the frame reads.
    /// Only on a hand.
    Ref<GripBehaviour> gripBehaviour;
    /// Set by templates: health regained in a second.
    float regenerationSpeed = 0;
    /// Set by templates: the strength of bone and joint.
    float breakingThreshold = 10;
    float distanceTresholdToDisconnectJoint = 0.02f;

private:
    float _previousHealth = 0;
    Vec2 _originalJointConnectedAnchor;
    /// The acid and the rot of its skin, as the skin last told them (see SkinChanged); good while the skin lives.
    float _skinAcid = 0;
    float _skinRot = 0;
    float _jointStress = 0;
    JointLimits _originalJointLimits;
    /// Since the last physics step.
    float _instantDamage = 0;

public:
    // The fourth line: the neighbours, which the step and the blood's step walk, held in the limb itself as most limbs
    // have one or two, and what the step last found of their joints.
    /// Set by templates: the adjacent limbs. A limb leaves the lists of the others when it is torn off.
    InlineList<Ref<BodyPartBehaviour>, 2> connectedParts;

private:
    /// Whether each neighbour was joined to it when the step last asked, good while the graph's version stays the same:
    /// bit i of `_edgeJoined` tells of the neighbour whose node has the serial `_edgeSerials[i]`. A limb of the content
    /// has at most four neighbours.
    static constexpr std::size_t kKeptEdges = 4;
    std::uint64_t _edgesVersion = 0;
    std::array<std::uint32_t, kKeptEdges> _edgeSerials{};

    // The fifth line: what the step's muscle and temperatures read. A limb's muscle asks whether it is paralysed,
    // which walks the way to the brain: of each limb on the way, that reads this line and the first one only.
    Ref<BodyPartBehaviour> nearestBodyPartToBrain;

private:
    BloodPowers _bloodPowers;

public:
    // Set by templates: temperatures, in °C
    float bodyTemperature = 37;
    float freezingTemperature = -25;
    float discomfortingHeatTemperature = 40;
    float internalExternalTemperatureTransferRate = 0.01f;

    // Set by templates: its muscle
    float baseStrength = 5;
    /// Scales the torque that helps it upright.
    float fakeUprightForce = 0;
    /// Set by templates: its place in the body. Beside the way to the brain, which is walked with it.
    BodyPart roughClassification = BodyPart::Torso;

    // The sixth line: the rest of what the step reads, some of it only now and then.
    float bloodMuscleStrengthRatio = 1;
    float breakBoneModifier = 1;
    float regenerateBurnProgressSpeed = 1;
    /// Set by templates: damage above this many times its full health, within one step, crushes it.
    float crushFromDamageMultiplier = 2;
    /// Set by templates: at 0 no damage crushes it.
    float gForcePassoutThreshold = 10;
    /// Set by templates; what its contacts read.
    float frictionBurnWoundMinSpeedSqrd = 62;
    float balanceMuscleMovement = 1;
    /// Varies noise from limb to limb.
    float randomOffset = 0;

private:
    float _stumbleTime = 0;
    /// Where this limb's entry was last found in a pose.
    std::uint32_t _poseEntryHint = 0;

public:
    /// Set by templates: it gives way when the player drags what the character holds with one hand, or with both.
    bool isMovableWhenSingleGripped = false;
    bool isMovableWhenDoubleGripped = false;

private:
    bool _isLeg = false;
    std::uint8_t _edgeJoined = 0;

public:
    LiquidType bloodLiquidType = LiquidType::Blood;

private:
    /// The body of its physical object, held here so that asking ahead for it reads nothing of the physical object.
    Ref<Rigidbody> _body;

public:
    static void Describe(TypeBuilder<BodyPartBehaviour>& type);
    /// The tools may be missing, as in a preview: then nothing that the player drags makes it give way.
    void Construct(const std::vector<std::shared_ptr<ToolManager>>& toolManagers) {
        _toolManager = toolManagers.empty() ? nullptr : toolManagers.front().get();
    }

    bool ShouldUpdate() const override;
    /// Asks ahead for what every update reads of the limb's companions: its physical object and body, its blood, its
    /// joint node, its joint, the list of its neighbours and its transform's world pose.
    void PrefetchPartners() const;
    /// The step reads nothing of the limb beyond its body's handle, but on the paths of wounds, fire and drags.
    const void* ReadsEnd() const { return &_body + 1; }
    /// The frame reads nothing of the limb from its list of neighbours on, nothing of its joint node, and of its
    /// physical object only the lines from its body to its stabs; it sets its joint's strength.
    const void* FrameReadsEnd() const { return &connectedParts; }
    void PrefetchFramePartners() const;
    void ManagedUpdate() override;
    void ManagedFixedUpdate() override;
    void ManagedLateUpdate() override {}
    /// The character's.
    std::vector<ContextCommand> GetCommands(bool isMultiSelect) override;

    /// Attached, with blood flowing and some health left.
    bool IsConsideredAlive() const;
    /// Well enough, in a character that is well enough, to keep its balance or hold something.
    bool IsCapable() const;
    /// A broken piece of torso lies between it and the brain.
    bool IsParalysed() const;
    /// Its joints still lead to the root limb. Asked several times a step and frame of each limb, and of every limb on
    /// its way to the brain, so the answer kept for its live node is read inline.
    bool IsAttached() const {
        if (_attachedVersion == ConnectedNodesController::Version() && node.Identity().IsAlive()) return _attached;
        return LookUpAttached();
    }
    /// Set when any contact begins, and cleared when any ends.
    bool IsOnFloor() const { return _isOnFloor; }
    /// A limb that has been scaled up is that much stronger and tougher.
    float GetMassStrengthRatio() const;
    Liquid& GetOriginalBloodType() const;
    /// Its skin (`bodyPartVisualBeh`) calls this whenever its acid or rot changes, and the limb keeps both, so that its
    /// step and frame need not read the skin. What another skin says is ignored.
    void SkinChanged(const BodyPartVisualBeh& skin, float acid, float rot);
    Color GetColor() const;
    void SetColor(Color color);

    void FullHeal();
    void GeneralHealing();
    void HealBlood();
    void HealBurn();
    void HealAcidFlesh();
    void HealRottenFlesh();

    // Damage: BodyPartDamage.cpp
    /// Takes no notice of immunity.
    void Damage(float damage) override;
    void Crush();
    void Slice() override;
    void ActOnImpact(float impulse, Vec2 worldPoint);
    void OnShot(const Shot& shot) override;
    void ExitShot(const Shot& shot) override;
    void Stabbed(const Stabbing& stab);
    void SlashStart(const Stabbing& stab);
    void SlashEnd(const Stabbing& stab);
    void WaterImpact(float magnitude) override;
    void StunImpact();
    /// A small random twinge.
    void AddPain();
    bool IsWorldPointInVitalPart(Vec2 worldPoint, float minDistance = kVitalReach) const;
    /// In local space.
    Vec2 GetRandomPointInCollider();

    // Bone and joint: BodyPartBone.cpp
    void BreakBone();
    void HealBone();
    /// The joint tears after the next frame.
    void BreakJoint() { _isNeedBreakJoint = true; }
    float JointStress() const { return _jointStress; }
    JointLimits OriginalJointLimits() const { return _originalJointLimits; }

    // Muscle: BodyPartMotor.cpp. Without a joint these do nothing.
    /// The torque that it can muster now. Raises a negative health to 0.
    float MotorStrength();
    void SetMotorStrength(float strength);
    void SetMotorStrengthToMuscleStrength();
    /// Blends the motor's speed towards `speed`, in degrees a second.
    void InfluenceMotorSpeed(float speed, float influence = 0.5f);
    void Wince(float intensity);
    void MoveIntoPose(RagdollPose& pose, float speedModifier = 1, float rigidityMultiplier = 1);
    void MoveIntoPoseAt(RagdollPose& pose, float time, float rigidityMultiplier = 1);

private:
    /// What the limb's muscle can muster, whether it can keep its balance and how its mass stands to its template's,
    /// each reckoned when first asked for in a step. The joint's stress, the upright assist and the drive of the joint
    /// all ask, and nothing between them changes the answers: pushing the body reaches the limb only when the step's
    /// contacts are delivered, and what the limb does to itself in its step (damage, pain, a broken bone, a push of its
    /// body) never sets a mass.
    struct StepState {
        std::optional<float> muscle;
        std::optional<bool> capable;
        std::optional<float> massRatio;

        float Muscle(BodyPartBehaviour& limb);
        bool Capable(const BodyPartBehaviour& limb);
        float MassRatio(const BodyPartBehaviour& limb);
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { RemovePartFromCharacter(); }
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision&) override { _isOnFloor = false; }
    void OnJointBreak(Joint& brokenJoint) override;

    /// IsAttached() where the graph has changed since it was last asked, or the limb has no node.
    bool LookUpAttached() const;
    void CreateStatusBar();
    void FindWayToBrain();
    void UpdateBrain(bool alive);
    void BloodyStabbers();

    // The physics step: BodyPartStep.cpp
    void ExchangeHeatAndCharge();
    /// Whether the node of `connectedParts[index]` is still joined to this limb's node.
    bool IsJoinedTo(std::size_t index, const Ref<ConnectedNode>& theirs);
    /// IsJoinedTo() where nothing is kept for the neighbour, or what is kept is older than the graph: asks the graph,
    /// and keeps the answer.
    bool LookUpJoin(std::size_t index, const ConnectedNode& own, const ConnectedNode& other, std::uint32_t serial);
    void SufferInternalBleeding();
    void SufferTemperatureAndCharge();
    void Recover();
    void AccountDamage();

    void HandleDrowning();
    void AddBurningDamagePoints();
    void SprayBlood(Vec2 point, Vec2 normal);
    Routine FaintAfter(float seconds);
    void SendBloodDecal(SceneObject* target, Vec2 worldPoint) const;
    void PlayOneOf(const std::vector<std::shared_ptr<AudioClip>>& clips) const;
    /// If the preferences say that damage does so.
    void ClearPoseOverride() const;

    void BreakBoneInternal();
    void CalculateJointStress(StepState& step);
    void SetJointFragility();
    void CheckSeveredLimb();
    void DisconnectLimb();
    void SynchroniseDismemberment();
    void RemovePartFromCharacter();
    void PhysicalBehOnDisintegration(PhysicalBeh& disintegrated);

    void SetupJoint();
    /// MotorStrength() with the mass-strength ratio already known.
    float MotorStrength(float massRatio);
    /// A limb's entry in a pose, and the pose that holds it.
    struct PoseEntry {
        RagdollPose* pose = nullptr;
        RagdollPose::LimbPose* entry = nullptr;
    };
    /// SetMotorStrength() with the limb's entry in the active pose already looked up: none when the pose does not
    /// drive the limb, or the limb takes no part in it.
    void SetMotorStrength(float strength, PoseEntry found);
    /// This limb's entry in the character's active pose, if it takes part in that pose.
    PoseEntry ActivePoseEntry();
    void AssistUpright(StepState& step);
    void DriveJoint(StepState& step);
    bool ApplyPoseOverrides(StepState& step);
    void SetMotorStrengthToMuscleStrength(float muscle, PoseEntry found);
    /// MoveIntoPose() with the limb's entry in `pose` already found. The limb has a joint.
    void MoveIntoPose(const RagdollPose& pose, const RagdollPose::LimbPose& entry, float speedModifier,
                      float rigidityMultiplier);
    /// `std::pow` of the blood's amount and flow, reckoned again only for what changed since the last call.
    const BloodPowers& PowersOfBlood(float amount, float flow, float exponent);
    void FakeStandUpright(StepState& step);
    bool YieldsToDrag() const;
    /// The motor speed that takes the joint towards an angle of the pose.
    float SpeedTowards(const RagdollPose& pose, float poseRigidityModifier, float angle) const;

    ToolManager* _toolManager = nullptr;
    /// Since the last burn mark.
    float _accumulatedTime = 0;
    Ref<SceneObject> _myStatus;
    /// Made when first needed.
    std::vector<MeshTriangle> _mesh;

public:
    bool hasJoint = false;
    bool isDismembered = false;

    // Set by templates: what wounds and impacts do to it
    /// How readily it hurts, bleeds inside and faints.
    float vitality = 1;
    float hematomaMinImpulse = 0.4f;
    float minImpulseForDamage = 2;
    float minImpulseForInternalBleeding = 0.6f;
    float impactPainMultiplier = 1;
    float shotDamageMultiplier = 1;
    float gForceDamageThreshold = 10;
    bool isLethalToBreak = false;
    bool isAndroid = false;
    bool killShotParticlesEmitted = false;
    /// In local space.
    std::vector<Box> vitalParts;
    std::shared_ptr<DecalData> bloodDecal;
    Ref<ParticleSystem> killShotParticles;
    /// The template of its status bar.
    Ref<SceneObject> limbStatus;
    /// In hops.
    int distanceToBrain = 0;
    std::uint16_t bruiseCount = 0;
    /// Taken when it is created; read by wounds and the face, not by the step or the frame.
    Ref<Collider> collider;
};

void Describe(EnumBuilder<BodyPartBehaviour::BodyPart>& type);

} // namespace yard
