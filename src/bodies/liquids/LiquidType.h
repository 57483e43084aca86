/*
 * Gives liquids fixed-width integer ids, so that code can name a liquid and look its object up, as
 * Liquid::GetLiquid does, without holding it.
 */
#pragma once

#include <cstdint>

namespace yard {

template <class E>
class EnumBuilder;

/// The ids of liquids. Most are only reserved: RegisterBuiltInLiquids says which exist.
enum class LiquidType : std::int32_t {
    // Counting starts at -1, so Blood is 0 and each later entry is one higher. An entry put in the
    // middle renumbers all that follow it.
    None = -1,
    Blood,
    CorrosiveBlood,
    Oil,
    Nitro,
    ExoticLiquid,
    Tritium,
    InertLiquid,
    Beverage,
    ReanimationAgent,
    Adrenaline,
    Acid,
    BoneEatingPoison,
    CoagulationSerum,
    InstantDeathPoison,
    FreezePoison,
    KnockoutPoison,
    LifeSerum,
    UltraStrengthSerum,
    MendingSerum,
    WaterBreathingSerum,
    BoneGrowthAgent,
    ImmortalitySerum,
    PainKiller,
    DormantPoison,
    VestibularPoison,
    MusclePoison,
    NumbingPoison,
    ReflectionPoison,
    TransparencyPoison,
    MassManipulationPoison,
    ExplosionPoison,
    CrushingPoison,
    DurabilitySerum,
    RegenerationSerum,
    SizeManipulationPoison,
    CirculationPoison,
    CombustionAgent,
    MuscleEnhancementSerum,
    TissueDeconstructionAgent,
    DebugLiquid001,
};
void Describe(EnumBuilder<LiquidType>& type);

} // namespace yard
