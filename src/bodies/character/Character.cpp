/*
 * Gathers a ragdoll's limbs at creation, then boils them down each frame to averages, vital
 * levels, a balance and one state. OnFrame keeps a fixed order: the survey supplies health, damage
 * and floor contact, the vitals move on by the elapsed time, and the state is chosen from both. A
 * change of state goes out through `onCharacterStateChanged`, to which the character itself
 * subscribes, so a counted death leads to DeathActions, the reward and the analytics. Construct
 * must have run before the menu is opened or a death is counted, because the injected pointers are
 * used there without a check.
 */
#include "bodies/character/Character.h"

#include <cmath>
#include <stdexcept>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "catalogue/MenuItemsConfig.h"
#include "devices/weapons/Shot.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "sound/SoundName.h"
#include "world/behaviours/Markers.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IConfigs.h"
#include "world/ports/ISandboxAnalytics.h"
#include "world/ports/ITutorialState.h"
#include "world/ports/IWallet.h"
#include "world/utils/UtilsMath.h"

namespace yard {

namespace {

// Random sizes run from 0.965 to 1.214 of the template.
constexpr float kSmallestSize = 1.59f;
constexpr float kLargestSize = 2.0f;
constexpr float kSizeNormaliser = 0.5f / 0.82397f;

constexpr float kConsciousAbove = 0.3f;
constexpr float kBreathlessBelow = 0.5f;
constexpr float kHeadWobbleAbove = 0.5f;
constexpr float kHeadWobble = 0.7f;
constexpr float kWinceOnShot = 165;
constexpr float kMaxWalkingIntent = 4;
// Seconds for each level to go from full to none.
constexpr float kRecoverConsciousnessSeconds = 120;
// Starting from 1, a dead character reaches `kConsciousAbove` after 0.7 * 60 = 42 seconds. A
// living one climbs from 0 to the same mark in 0.3 * 120 = 36 seconds.
constexpr float kLoseConsciousnessSeconds = 60;
constexpr float kSuffocateSeconds = 40;
constexpr float kShockFadeSeconds = 25;
// Full pain drops to the 0.8 that ends writhing after 3 seconds, to the 0.5 that allows walking
// after 7.5, and to nothing after 15.
constexpr float kPainFadeSeconds = 15;
constexpr float kBreathsPerSecond = 60;

} // namespace

void Describe(EnumBuilder<Character::CharacterState>& type) {
    // The names stand in the order of the enumerators; a new state has to be added at the same
    // place in both.
    type.Names({"Idle", "Unconconscious", "Pain", "Dead"});
}

void Character::Describe(TypeBuilder<Character>& type) {
    type.Base<LivingBeing>();
    type.Field("bloodExplosionTemplate", &Character::bloodExplosionTemplate);
    type.Field("bleedingParticleTemplate", &Character::bleedingParticleTemplate);
    type.Field("bloodVfxTemplates", &Character::bloodVfxTemplates);
    type.Field("bloodSounds", &Character::bloodSounds);
    type.Field("poses", &Character::poses);
    type.Field("defaultMateral", &Character::defaultMateral);
    type.Field("legacyMaterial", &Character::legacyMaterial);
    type.Field("dismembermentClips", &Character::dismembermentClips);
    type.Field("boneBreakClips", &Character::boneBreakClips);
    type.Field("frictionMaterial", &Character::frictionMaterial);
    type.Field("nonFrictionMaterial", &Character::nonFrictionMaterial);
    type.Field("randomisedSize", &Character::randomisedSize);
    type.Field("countDeathAsStat", &Character::countDeathAsStat);
    // OnCreate rebuilds this list from the children and sets consciousness and oxygen to 1, so
    // values stored for those do not outlast creation. Shock and pain keep theirs.
    type.Field("bodyParts", &Character::bodyParts);
    type.Field("head", &Character::head);
    type.Field("consciousness", &Character::consciousness);
    type.Field("shockLevel", &Character::shockLevel);
    type.Field("painLevel", &Character::painLevel);
    type.Field("oxygenLevel", &Character::oxygenLevel);
    type.Field("braindead", &Character::braindead);
    type.Field("isMirrored", &Character::isMirrored);
    type.Field("overridePoseIndex", &Character::overridePoseIndex);
    type.Field("desiredWalkingDirection", &Character::desiredWalkingDirection);
    type.Property("CurrentState", &Character::CurrentState);
    type.Property("IsAlive", &Character::IsAlive);
    type.Property("ActivePose", &Character::ActivePoseName);
    type.Property("AverageHealth", &Character::AverageHealth);
    type.Property("AverageSpeed", &Character::AverageSpeed);
    type.Property("IsTouchingFloor", &Character::IsTouchingFloor);
    type.Property("BalanceOffset", &Character::BalanceOffset);
    type.Method(Messages::kShot, &Character::OnShot);
    type.Method(Messages::kAddPain, &Character::AddPain);
    type.Inject(&Character::Construct);
}

// Keeps plain pointers and owns none of the four, so they have to outlive the character.
void Character::Construct(IConfigs& configs, IWallet& wallet, ISandboxAnalytics& analytics, ITutorialState& tutorial) {
    _configs = &configs;
    _wallet = &wallet;
    _analytics = &analytics;
    _tutorial = &tutorial;
}

bool Character::IsAlive() const {
    // A character whose head is gone counts as dead, whatever its other limbs are like.
    return head && head->IsConsideredAlive();
}

void Character::SetCharacterState(CharacterState state) {
    // UpdateState calls this every frame; without the early return, listeners would be told of the
    // same state again and again.
    if (state == _currentState) return;
    _currentState = state;
    onCharacterStateChanged();
}

void Character::Wince(float intensity) {
    for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
        if (limb) limb->Wince(intensity);
    }
}

void Character::OnShot(const Shot&) {
    Wince(kWinceOnShot);
}

void Character::FullHealing() {
    isFullHealingStarted = true;
    // Walks a copy, because a limb that leaves `bodyParts` during the walk would invalidate the
    // iterators.
    for (const Ref<BodyPartBehaviour>& limb : std::vector(bodyParts)) {
        if (limb) limb->FullHeal();
    }
    // The character's own levels are reset after the limbs, so whatever the limbs' healing does to
    // them is overwritten.
    braindead = false;
    consciousness = 1;
    shockLevel = 0;
    painLevel = 0;
    oxygenLevel = 1;
}

std::vector<ContextCommand> Character::GetCommands(bool isMultiSelect) {
    std::vector<ContextCommand> commands;
    if (isMultiSelect) return commands;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        if (!poses[i].isContextable) continue;
        // The lambda takes the index by value, as it runs long after this loop has ended. It only
        // stores the wish; DetermineActivePose takes the pose up and holds it until the override
        // changes.
        const int index = static_cast<int>(i);
        commands.push_back({_configs->GetContextMenuData().Single(poses[i].name),
                            Action(this, [this, index] { overridePoseIndex = index; })});
    }
    return commands;
}

void Character::OnCreate() {
    _seed = Random::Value() * 1000;
    AddToDictionary();
    bodyParts.clear();
    for (BodyPartBehaviour* limb : GetComponentsInChildren<BodyPartBehaviour>(true)) bodyParts.emplace_back(limb);
    // Needs at least one pose for every PoseState and throws otherwise, which ends the set-up
    // here, before the event is subscribed to.
    CreateLinkedPoseDictionary();
    consciousness = 1;
    oxygenLevel = 1;
    _chosenMaterial = nullptr;
    onCharacterStateChanged += {this, &Character::DeathActions};
    ChooseMaterial();
    for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
        limb->character = this;
        // If several limbs have a brain, the last one found becomes the head.
        if (limb->hasBrain) head = limb;
    }
    if (randomisedSize) {
        const float size = Random::Range(kSmallestSize, kLargestSize) * kSizeNormaliser;
        GetTransform().SetLocalScale(Vec3(size, size, 0));
    }
}

void Character::OnStart() {
    _isTouchingFloor = false;
    // OnCreate may have written a positive random scale, so a mirrored character has to get its
    // negative x after that and before this line.
    angleOffset = GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    // The dictionaries come before SetPose, which looks up every limb in the pose it is given.
    for (RagdollPose& pose : poses) pose.ConstructDictionary();
    IgnoreOwnCollisions();
    if (!poses.empty()) SetPose(poses.front());
    ShadeFarLimbs();
    idProvider = GetComponent<ItemIdProvider>();
}

void Character::OnDestroy() {
    onCharacterStateChanged -= {this, &Character::DeathActions};
    RemoveFromDictionary();
    // Takes this object's action out of the undo controller, so that none stays registered for an
    // object that is going away.
    if (const IUndoableAction* action = UndoControllerBehaviour::FindRelevantAction(Owner())) {
        UndoControllerBehaviour::DeregisterAction(action);
    }
}

void Character::OnFrame() {
    const float seconds = Time::Delta();
    SurveyLimbs();
    if (head && !head->node) Log::WarningOnce(_toldNoHeadNode, "{} has a head without a node", Owner().Path());
    // The heart stops when the head is nearly out of health or cut off from the root. A head
    // without a node is only reported: it does not count as cut off here, although the survey
    // leaves it out of the attached limbs.
    if (head && (head->health < 0.01f || (head->node && !head->node->IsConnectedToRoot()))) {
        for (const Ref<BodyPartBehaviour>& limb : bodyParts) {
            if (limb && limb->liquidFlowBehaviour) limb->liquidFlowBehaviour->isPump = false;
        }
    }
    MeasureBalance();
    UpdateVitals(seconds);
    UpdateState();
    // The fade comes first and the clamp second, so a wish of 10 is cut to 4 within one frame and
    // then needs 3.5 seconds to fall to the 0.5 below which walking stops.
    desiredWalkingDirection =
        Clamp(MoveTowards(desiredWalkingDirection, 0, seconds), -kMaxWalkingIntent, kMaxWalkingIntent);
}

void Character::SurveyLimbs() {
    // One walk gathers what the frame wants of every limb and of the attached ones alone: each limb and its companions
    // are read once, and each sum still adds the limbs up in their order in `bodyParts`.
    _hasDamage = false;
    float healthShares = 0;
    int count = 0;
    int attached = 0;
    bool touching = false;
    float fire = 0;
    float speed = 0;
    float wetness = 0;
    for (const Ref<BodyPartBehaviour>& ref : bodyParts) {
        BodyPartBehaviour* limb = ref.Get();
        if (!limb) continue;
        _hasDamage = _hasDamage || limb->partIsDamaged;
        // Each limb counts by its share of its own initial health: limbs at 50 of 100 and 20 of 20
        // give (0.5 + 1) / 2 = 0.75. Limbs that are still listed but not attached count too.
        healthShares += limb->health / limb->initialHealth;
        ++count;
        // A limb without a node counts as torn off.
        if (!limb->node || !limb->IsAttached()) continue;
        ++attached;
        touching = touching || limb->IsOnFloor();
        if (PhysicalBeh* physical = limb->physicalBeh.Get()) {
            fire += physical->burnIntensity;
            wetness += physical->wetness;
            // Squares are averaged, not speeds: limbs at 3 and 5 give (9 + 25) / 2 = 17. The
            // thresholds for the poses are in the same unit.
            if (physical->rigidbody) speed += LengthSquared(physical->rigidbody->Velocity());
        }
    }
    _averageHealth = count > 0 ? healthShares / static_cast<float>(count) : 0;
    if (_averageHealth < 0.7f && _tutorial && _tutorial->IsTutorialActive()) braindead = true;
    // At least 1, so that a body with no attached limb gets averages of 0 instead of a division by
    // zero. An attached limb without a physical part still counts here and lowers the averages.
    const auto n = static_cast<float>(std::max(attached, 1));
    _isTouchingFloor = touching;
    _averageFireIntensity = fire / n;
    _averageSpeed = speed / n;
    _averageWetness = wetness / n;
    if (touching) _totalAirtime = 0;
}

float Character::SummaryBleedingLevel() const {
    float sum = 0;
    for (const Ref<BodyPartBehaviour>& ref : bodyParts) {
        const BodyPartBehaviour* limb = ref.Get();
        if (limb && limb->liquidFlowBehaviour) sum += limb->liquidFlowBehaviour->internalBleedingIntensity;
    }
    return sum;
}

void Character::MeasureBalance() {
    // Without a head the last measured offset stays.
    if (!head) return;
    Vec2 up = head->GetTransform().Up();
    if (head->liquidFlowBehaviour && head->liquidFlowBehaviour->internalBleedingIntensity > kHeadWobbleAbove) {
        const Vec2 wobbled = up + kHeadWobble * Utils::GetPerlin2Mapped(Time::Now(), _seed);
        // The noise can cancel the up vector almost exactly, and normalising a vector of no length
        // would divide by zero.
        up = LengthSquared(wobbled) < 1e-10f ? Vec2() : Normalized(wobbled);
    }
    // The sign of the x scale turns a lean to the right into a lean backwards for a mirrored
    // character: 0.5 * -1 = -0.5. The size goes in as well, so 0.5 at a scale of 1.2 gives 0.6.
    _balanceOffset = up.x * GetTransform().LocalScale().x;
}

void Character::UpdateVitals(float seconds) {
    if (IsAlive()) {
        consciousness += seconds / kRecoverConsciousnessSeconds;
        // Breath comes in short pulses: the 16th power flattens the sine except near its peaks,
        // which are π/3, about 1.05 seconds, apart. The peak rate is 60 * 0.5 / 40 = 0.75 a
        // second, and a whole pulse adds about 0.15. A living head with a wetness of 0.5 or more
        // gains nothing, but loses nothing here either.
        if (head->physicalBeh && head->physicalBeh->wetness < 0.5f) {
            oxygenLevel +=
                seconds * kBreathsPerSecond * (std::pow(std::sin(3 * Time::Now()), 16.0f) * 0.5f / kSuffocateSeconds);
        }
    } else {
        consciousness -= seconds / kLoseConsciousnessSeconds;
        oxygenLevel -= seconds / kSuffocateSeconds;
    }
    // The clamps come after the frame's changes, so pain piled up by AddPain beyond 1 is cut off
    // and does not last longer than full pain.
    oxygenLevel = Clamp01(oxygenLevel);
    consciousness = Clamp01(consciousness);
    shockLevel = Clamp01(shockLevel - seconds / kShockFadeSeconds);
    painLevel = Clamp01(painLevel - seconds / kPainFadeSeconds);
    _totalAirtime += seconds;
}

void Character::UpdateState() {
    const bool alive = IsAlive();
    // Consciousness is tested before life, so a body that has just died still passes through Idle
    // or Pain until its consciousness has drained.
    if (consciousness > kConsciousAbove) {
        const bool zombie = head && head->isZombie;
        // A zombie ignores wounds and pain, but lack of oxygen still puts it in Pain.
        const bool hurts = ((_hasDamage || painLevel > 0) && !zombie) || oxygenLevel < kBreathlessBelow;
        SetCharacterState(hurts ? CharacterState::Pain : CharacterState::Idle);
    } else if (alive) {
        SetCharacterState(CharacterState::Unconconscious);
        _dead = false;
    }
    if (!countDeathAsStat) return;
    // Comes last so that Dead overrides the state chosen above; listeners may therefore hear of
    // two changes in one frame. Later frames can move the state on, so `_dead` is what remembers
    // the death. It is set before the event is raised, so a listener that throws is not called
    // again for the same death.
    if (!alive && !_dead) {
        _dead = true;
        SetCharacterState(CharacterState::Dead);
    } else if (alive && _dead) {
        _dead = false;
    }
}

void Character::DeathActions() {
    if (_currentState != CharacterState::Dead) return;
    // The reward is paid once in the character's life, while the analytics hear of every death,
    // also of one that follows a revival.
    if (!_isRewardReceived) RewardResources();
    _analytics->SendBuddyDestroyed();
}

void Character::RewardResources() {
    // The conditional yields a temporary string, and binding it to a const reference keeps it
    // alive to the end of the method.
    const std::string& id = idProvider ? idProvider->ItemId() : std::string();
    const ItemData* item = nullptr;
    int matches = 0;
    for (const auto& consumable : _configs->GetMenuItemsConfig().consumables) {
        if (consumable && consumable->id == id) {
            item = consumable.get();
            ++matches;
        }
    }
    // Both a missing id and a duplicate one end here, before anything is paid and before
    // `_isRewardReceived` is set.
    if (matches != 1) throw std::runtime_error("No single consumable has the id \"" + id + "\"");
    for (const ItemData::Reward& reward : item->consumableData.rewards) {
        // The wallet is changed first, so the amount reported next already includes this reward.
        _wallet->ChangeResource(reward.type, reward.amount);
        _analytics->SendGameValuesChanged("buddy_destroyed", reward.type, _wallet->GetAmount(reward.type),
                                          reward.amount);
    }
    _isRewardReceived = true;
}

} // namespace yard
