/*
 * Keeps the registry of liquids, defines three of them, and runs the recipes that turn liquids
 * sharing a container into another. The registry owns the liquid objects; containers store only
 * ids and look the object up whenever they call one of its hooks. Recipes point to liquids without
 * owning them, so they have to go before the registry is emptied. RegisterBuiltInLiquids keeps to
 * that order and then fills the registry anew.
 */
#include "bodies/liquids/Liquid.h"

#include <array>
#include <stdexcept>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/liquids/Serums.h"
#include "devices/explosives/Explosive.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/utils/UtilsExchange.h"

namespace yard {

namespace {

// The slots answer by id, while the list keeps the order of registration; both share ownership.
// Register and ClearLiquidRegistry change them together with _byId, the plain pointers that
// GetLiquid reads, and all three must agree.
struct Registry {
    std::array<std::shared_ptr<Liquid>, Liquid::kRegistrySize> slots;
    std::vector<std::shared_ptr<Liquid>> all;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

[[noreturn]] void ThrowOutOfRange(LiquidType id) {
    throw std::out_of_range("No liquid can have the id " + std::to_string(static_cast<std::int32_t>(id)));
}

// Turns an id into an index; a negative id, or one from 256 up, throws.
std::size_t Slot(LiquidType id) {
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= static_cast<std::int32_t>(Liquid::kRegistrySize)) ThrowOutOfRange(id);
    return static_cast<std::size_t>(index);
}

/// What flows in a character's veins.
class Blood : public Liquid {
public:
    Blood() : Liquid({0.65f, 0, 0, 1}) {}
    std::string GetDisplayName() const override { return "Human blood"; }
};

/// Does nothing to whatever holds it.
class Oil final : public Liquid {
public:
    Oil() : Liquid({0, 0.04689861f, 0.1803922f, 1}) {}
    std::string GetDisplayName() const override { return "Oil"; }
    void OnUpdate(LiquidContainer& container) override {
        if (BodyPartBehaviour* limb = LimbOf(container)) OnEnterLimb(*limb);
    }
};

/// Makes its container a bomb, and gnaws at the limb that it is in.
class Nitroglycerine final : public Liquid {
public:
    static constexpr std::string_view kExplosiveTag = "nitro";
    // In liquid units: 0.28 / 2.8 is a tenth of a litre.
    static constexpr float kHarmfulAbove = 0.28f;

    Nitroglycerine() : Liquid({0.9607843f, 0.5960785f, 0.2588235f, 1}) {}
    std::string GetDisplayName() const override { return "Nitroglycerine"; }

    void OnEnterContainer(LiquidContainer& container) override {
        SceneObject& object = container.Owner();
        if (object.GetComponent<Explosive>() && object.HasTag(kExplosiveTag)) return;
        auto& explosive = object.AddComponent<Explosive>([&](Explosive& added) {
            added.range = 5;
            added.tag = kExplosiveTag;
            added.delay = 0;
            added.fragmentationRayCount = 8;
            // True when the container sits on a limb, false for any other holder.
            added.destroyOnExplode = object.GetComponent<BodyPartBehaviour>() != nullptr;
            added.shouldCreateKillzone = false;
            added.armOnUse = false;
            added.explodesOnFragmentHit = true;
            added.dismemberChance = 0.2f;
            added.impactForceThreshold = 2;
            added.explodeBurnProgressThreshold = 0.5f;
        });
        (void)explosive;
    }

    void OnExitContainer(LiquidContainer& container) override {
        Explosive* explosive = container.GetComponent<Explosive>();
        // An explosive with another tag was not added by this liquid, so it stays.
        if (explosive && explosive->tag == kExplosiveTag) Destroy(explosive);
    }

    void OnEnterLimb(BodyPartBehaviour& limb) override {
        if (limb.character) limb.character->Wince(12);
    }

    void OnUpdate(LiquidContainer& container) override {
        BodyPartBehaviour* limb = LimbOf(container);
        // Comes with the container's tick, not with each frame. Each time the damage is ten times
        // a fresh random value.
        if (limb && container.GetAmount(*this) > kHarmfulAbove) limb->Damage(Random::Value() * 10);
    }
};

} // namespace

void Describe(EnumBuilder<LiquidType>& type) {
    type.Values({{"None", LiquidType::None}});
    type.Names({"Blood",
                "CorrosiveBlood",
                "Oil",
                "Nitro",
                "ExoticLiquid",
                "Tritium",
                "InertLiquid",
                "Beverage",
                "ReanimationAgent",
                "Adrenaline",
                "Acid",
                "BoneEatingPoison",
                "CoagulationSerum",
                "InstantDeathPoison",
                "FreezePoison",
                "KnockoutPoison",
                "LifeSerum",
                "UltraStrengthSerum",
                "MendingSerum",
                "WaterBreathingSerum",
                "BoneGrowthAgent",
                "ImmortalitySerum",
                "PainKiller",
                "DormantPoison",
                "VestibularPoison",
                "MusclePoison",
                "NumbingPoison",
                "ReflectionPoison",
                "TransparencyPoison",
                "MassManipulationPoison",
                "ExplosionPoison",
                "CrushingPoison",
                "DurabilitySerum",
                "RegenerationSerum",
                "SizeManipulationPoison",
                "CirculationPoison",
                "CombustionAgent",
                "MuscleEnhancementSerum",
                "TissueDeconstructionAgent",
                "DebugLiquid001"});
}

// The liquid must not be null. Its id is written before the slot is looked at, so a liquid that is
// refused carries the id as well, though the registry does not keep it.
void Liquid::Register(LiquidType id, std::shared_ptr<Liquid> liquid) {
    liquid->id = id;
    Registry& registry = TheRegistry();
    std::shared_ptr<Liquid>& slot = registry.slots.at(Slot(id));
    if (slot) {
        Log::Error("A liquid that matches \"{}\" is already registered.", EnumName(id));
        return;
    }
    slot = liquid;
    // Has to be taken before the move in the next statement, which leaves the parameter empty. The
    // pointer stays valid for as long as the registry holds the object.
    _byId[Slot(id)] = liquid.get();
    registry.all.push_back(std::move(liquid));
}

void Liquid::ClearLiquidRegistry() {
    Registry& registry = TheRegistry();
    // The list still owns the liquids after the slots are emptied, and it is cleared last. So
    // _byId is blank before any of them can be destroyed here.
    registry.slots = {};
    _byId = {};
    registry.all.clear();
}

void Liquid::ThrowNoSuchId(LiquidType id) {
    ThrowOutOfRange(id);
}

const std::vector<std::shared_ptr<Liquid>>& Liquid::GetAll() {
    return TheRegistry().all;
}

std::string Liquid::GetDisplayName() const {
    // When the enum has no name to give, the type name of the class stands in; its spelling is
    // implementation-defined.
    std::string name = EnumName(id);
    return name.empty() ? std::string(typeid(*this).name()) : name;
}

BodyPartBehaviour* Liquid::LimbOf(LiquidContainer& container) {
    // Only a LiquidFlowBehaviour leads to a limb. Any other container gives null, so each caller
    // has to check.
    auto* blood = dynamic_cast<LiquidFlowBehaviour*>(&container);
    return blood ? blood->bodyPart.Get() : nullptr;
}

std::vector<LiquidMixInstructions>& LiquidMixingController::MixInstructions() {
    static std::vector<LiquidMixInstructions> instructions;
    return instructions;
}

// Recipes run in list order on the live container, so an earlier one can use up what a later one
// needs. A recipe is passed over if it has no sources, if one of its liquids is null or not
// registered, or if its filter refuses the container.
void LiquidMixingController::Mix(LiquidContainer& container) {
    for (const LiquidMixInstructions& recipe : MixInstructions()) {
        if (recipe.sourceLiquids.empty() || !recipe.targetLiquid) continue;
        if (!Liquid::HasLiquid(recipe.targetLiquid->id)) continue;
        const bool registered = std::ranges::all_of(
            recipe.sourceLiquids, [](const Liquid* source) { return source && Liquid::HasLiquid(source->id); });
        if (!registered) continue;
        if (recipe.containerFilter && !recipe.containerFilter(container)) continue;
        // The rate is handed on without any scaling by frame time, so how often Mix is called
        // decides how fast liquids turn.
        Utils::LiquidMixProcess(container, recipe.sourceLiquids, *recipe.targetLiquid, recipe.ratePerSecond);
    }
}

void RegisterBuiltInLiquids() {
    // The recipes go first, because they hold plain pointers to liquids that the next line may
    // destroy.
    LiquidMixingController::MixInstructions().clear();
    Liquid::ClearLiquidRegistry();
    // In the order of their ids, which is the order in which GetAll gives them.
    Liquid::Register(LiquidType::Blood, std::make_shared<Blood>());
    RegisterCorrosiveBlood();
    Liquid::Register(LiquidType::Oil, std::make_shared<Oil>());
    Liquid::Register(LiquidType::Nitro, std::make_shared<Nitroglycerine>());
    RegisterSerums();
}

} // namespace yard
