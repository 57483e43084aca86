#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bodies/liquids/LiquidType.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace yard {

class BodyPartBehaviour;
class LiquidContainer;

/// A kind of liquid and what it does to whatever holds it. There is one object for each kind, in a registry by id.
class Liquid : public Object {
public:
    static constexpr float kLiterToLiquidUnit = 2.8f;
    static constexpr float kLiquidUnitToLiter = 0.3571429f;
    /// Ids outside of 0..255 throw.
    static constexpr std::size_t kRegistrySize = 256;

    Color color;
    LiquidType id = LiquidType::None;

    /// A taken id keeps its liquid, and an error is logged.
    static void Register(LiquidType id, std::shared_ptr<Liquid> liquid);
    static void ClearLiquidRegistry();
    /// Null if there is none, or none of that class.
    static Liquid* GetLiquid(LiquidType id) {
        // Asked for each liquid of each limb in every step, so it is a plain look-up here.
        const auto index = static_cast<std::uint32_t>(id);
        if (index >= kRegistrySize) ThrowNoSuchId(id);
        return _byId[index];
    }
    template <class T>
    static T* GetLiquid(LiquidType id) {
        return dynamic_cast<T*>(GetLiquid(id));
    }
    static bool HasLiquid(LiquidType id) { return GetLiquid(id) != nullptr; }
    /// In order of registration.
    static const std::vector<std::shared_ptr<Liquid>>& GetAll();
    static int LiquidsCount() { return static_cast<int>(GetAll().size()); }

    LiquidType GetId() const { return id; }
    virtual std::string GetDisplayName() const;

    /// When a limb that held none gets some, after OnEnterContainer.
    virtual void OnEnterLimb(BodyPartBehaviour& /*limb*/) {}
    virtual void OnEnterContainer(LiquidContainer& /*container*/) {}
    virtual void OnExitContainer(LiquidContainer& /*container*/) {}
    /// About once a second, for each container that holds it.
    virtual void OnUpdate(LiquidContainer& /*container*/) {}

protected:
    explicit Liquid(Color withColor) : color(withColor) {}

    /// The limb whose blood the container holds, or null.
    static BodyPartBehaviour* LimbOf(LiquidContainer& container);

private:
    [[noreturn, gnu::cold]] static void ThrowNoSuchId(LiquidType id);

    /// The registry's liquids by id, which the registry owns.
    static inline std::array<Liquid*, kRegistrySize> _byId{};
};

/// Liquids that turn into another when they share a container.
struct LiquidMixInstructions {
    static constexpr float kDefaultRate = 0.05f;

    std::vector<Liquid*> sourceLiquids;
    Liquid* targetLiquid = nullptr;
    /// How much of each source is used up in a container's tick.
    float ratePerSecond = kDefaultRate;
    /// Optional.
    std::function<bool(LiquidContainer&)> containerFilter;

    LiquidMixInstructions(std::vector<Liquid*> sources, Liquid* target, float rate = kDefaultRate)
        : sourceLiquids(std::move(sources)), targetLiquid(target), ratePerSecond(rate) {}
    LiquidMixInstructions(Liquid* a, Liquid* b, Liquid* target, float rate = kDefaultRate)
        : LiquidMixInstructions(std::vector{a, b}, target, rate) {}
    LiquidMixInstructions(Liquid* a, Liquid* b, Liquid* c, Liquid* target, float rate = kDefaultRate)
        : LiquidMixInstructions(std::vector{a, b, c}, target, rate) {}
};

namespace LiquidMixingController {

std::vector<LiquidMixInstructions>& MixInstructions();
/// Runs each recipe that applies to the container once.
void Mix(LiquidContainer& container);

} // namespace LiquidMixingController

/// For a new world: forgets all recipes and liquids, and registers the game's eight.
void RegisterBuiltInLiquids();

} // namespace yard
