#pragma once

#include <array>
#include <memory>
#include <vector>

#include "bodies/blood/BloodVfxTypes.h"
#include "bodies/character/LivingBeing.h"
#include "bodies/character/RagdollPose.h"
#include "catalogue/TrueSerializableDictionary.h"
#include "engine/core/Color32.h"
#include "engine/core/Delegate.h"
#include "world/Messages.h"
#include "world/physical/IContextable.h"

namespace yard {

class AudioClip;
class BodyPartBehaviour;
class IConfigs;
class ISandboxAnalytics;
class ITutorialState;
class IWallet;
class ItemIdProvider;
class Material;
class PhysicsMaterial;
class PropertyId;
class Texture;
enum class SoundName;

/// The root of a ragdoll: gathers its limbs, keeps its vital levels, chooses its pose and pays for its death.
/// Whether it lives is decided by its head alone.
class Character final : public LivingBeing, public Messages::IShot, public IContextable {
public:
    enum class CharacterState { Idle, Unconconscious, Pain, Dead };

    static constexpr int kNoPoseOverride = -1;
    /// Raised after the new state is stored. Dead is announced once for each death, and may last only a frame.
    Event<> onCharacterStateChanged;

    // Set by templates
    Ref<SceneObject> bloodExplosionTemplate;
    Ref<SceneObject> bleedingParticleTemplate;
    TrueSerializableDictionary<BloodVfxTypes, Ref<SceneObject>> bloodVfxTemplates;
    TrueSerializableDictionary<BloodVfxTypes, SoundName> bloodSounds;
    std::shared_ptr<Material> defaultMateral;
    std::shared_ptr<Material> legacyMaterial;
    std::vector<std::shared_ptr<AudioClip>> dismembermentClips;
    std::vector<std::shared_ptr<AudioClip>> boneBreakClips;
    /// A walking leg grips the floor while it swings back, and slides while it swings forwards.
    std::shared_ptr<PhysicsMaterial> frictionMaterial;
    std::shared_ptr<PhysicsMaterial> nonFrictionMaterial;
    // From here on, up to the linked poses, lies what the limbs, the frame and the pose look-up read: one run of lines.
    /// At least one for each PoseState; the first is the one it starts in.
    std::vector<RagdollPose> poses;
    bool randomisedSize = true;
    /// Without it the character never becomes Dead, and pays nothing.
    bool countDeathAsStat = true;

    /// A limb leaves this list when it is torn off or crushed: walk a copy if that may happen on the way.
    std::vector<Ref<BodyPartBehaviour>> bodyParts;
    Ref<BodyPartBehaviour> head;
    Ref<ItemIdProvider> idProvider;

    // Vital levels, each clamped to 0..1 once a frame
    float consciousness = 1;
    float shockLevel = 0;
    float painLevel = 0;
    float oxygenLevel = 1;
    /// Latched until a full healing.
    bool braindead = false;
    bool hasAlreadyBeenDeadOnce = false;

    // Set by whoever handles it
    /// It has been let go into the world.
    bool isActivated = false;
    bool isMirrored = false;
    bool isSubjectGriped = false;
    bool isSingleGrip = false;
    bool isFullHealingStarted = false;
    /// An index into `poses` that a command or a grip forces.
    int overridePoseIndex = kNoPoseOverride;
    /// -4..4; it fades by 1 a second.
    float desiredWalkingDirection = 0;
    /// -1 when it was placed mirrored.
    float angleOffset = 1;

    static void Describe(TypeBuilder<Character>& type);
    void Construct(IConfigs& configs, IWallet& wallet, ISandboxAnalytics& analytics, ITutorialState& tutorial);

    bool IsAlive() const override;
    CharacterState CurrentState() const { return _currentState; }
    void SetCharacterState(CharacterState state);

    void AddPain(float intensity) { painLevel += intensity; }
    void Wince(float intensity);
    /// Forwarded by the limb that was hit.
    void OnShot(const Shot& shot) override;
    void FullHealing();
    std::vector<ContextCommand> GetCommands(bool isMultiSelect) override;

    // As of the last frame
    /// The head's tilt: positive when it leans the way the character faces.
    float BalanceOffset() const { return _balanceOffset; }
    float AverageHealth() const { return _averageHealth; }
    /// The mean of the attached limbs' squared speeds.
    float AverageSpeed() const { return _averageSpeed; }
    float AverageAngle() const { return 0; }
    float AverageFireIntensity() const { return _averageFireIntensity; }
    float AverageWetness() const { return _averageWetness; }
    /// An attached limb touches anything at all.
    bool IsTouchingFloor() const { return _isTouchingFloor; }
    bool HasDamage() const { return _hasDamage; }
    /// The sum of the limbs' internal bleeding, as it is now. Reckoned only when asked: the frame itself has no use
    /// for it, and its walk over the limbs would otherwise read each limb's blood for it alone.
    float SummaryBleedingLevel() const;

    // Poses: CharacterPoses.cpp
    /// Null until the character has started.
    RagdollPose* ActivePose() { return _activePose < 0 ? nullptr : &poses[static_cast<std::size_t>(_activePose)]; }
    std::string ActivePoseName() const;
    /// The pose that was picked for the state when the character was created.
    RagdollPose& LinkedPose(PoseState state);
    /// `pose` is one of `poses`.
    void SetPose(RagdollPose& pose);
    /// Holds every joint at its present angle.
    RagdollPose GenerateBasePose() const;
    /// Adds a base pose, ready to be taken.
    void CreatePose();
    /// Replaces the poses by one base pose for each state, and takes the first, so that a live character holds
    /// itself as it stands.
    void InitialiseAllPoses();

    // Looks: CharacterLooks.cpp
    /// The limb material for the gore mode that was set when the character was created.
    const std::shared_ptr<Material>& ChosenMaterial() const { return _chosenMaterial; }
    /// The sheets have the layout of the present one, `scale` times as large. Flesh and bone are optional.
    void SetBodyTextures(const std::shared_ptr<Texture>& skin, const std::shared_ptr<Texture>& flesh,
                         const std::shared_ptr<Texture>& bone, float scale = 1);
    void SetShaderColour(PropertyId id, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void SetBruiseColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void SetSecondBruiseColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void SetThirdBruiseColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void SetBloodColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void SetRottenColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override { DetermineActivePose(); }
    void OnDestroy() override;

    void IgnoreOwnCollisions();
    /// The frame's sums over all limbs and over the attached ones.
    void SurveyLimbs();
    void MeasureBalance();
    void UpdateVitals(float seconds);
    void UpdateState();
    void DeathActions();
    void RewardResources();

    void CreateLinkedPoseDictionary();
    void DetermineActivePose();
    /// Nothing where the present pose should stay.
    std::optional<PoseState> ChooseReflex() const;

    void ChooseMaterial();
    void ShadeFarLimbs();

    int _activePose = -1;

    CharacterState _currentState = CharacterState::Idle;
    /// The death has been counted.
    bool _dead = false;
    bool _isRewardReceived = false;
    float _seed = 0;
    bool _toldNoHeadNode = false;
    float _totalAirtime = 0;
    float _balanceOffset = 0;
    float _averageHealth = 1;
    float _averageSpeed = 0;
    float _averageFireIntensity = 0;
    float _averageWetness = 0;
    bool _isTouchingFloor = false;
    bool _hasDamage = false;
    /// Indices into `poses`.
    std::array<std::size_t, kPoseStateCount> _linkedPoses{};

    // Read only now and then: set-up, the menu, death, the choice of material.
    IConfigs* _configs = nullptr;
    IWallet* _wallet = nullptr;
    ISandboxAnalytics* _analytics = nullptr;
    ITutorialState* _tutorial = nullptr;

    std::shared_ptr<Material> _chosenMaterial;
};

void Describe(EnumBuilder<Character::CharacterState>& type);

} // namespace yard
