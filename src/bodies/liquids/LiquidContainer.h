#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "bodies/liquids/LiquidType.h"
#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/Messages.h"

namespace yard {

class Liquid;

/// Holds a mix of liquids, in liquid units, and lets each act about once a second.
class LiquidContainer : public Component, public Messages::IOnAfterDeserialise, public Messages::IOnBeforeSerialise {
public:
    enum class PressureDirection { Push, Pull, None };

    static constexpr float kPushPressureValue = 4096;
    static constexpr float kPullPressureValue = -4096;
    /// A liquid with no more than this is dropped, unless it is rising.
    static constexpr float kRemovalThreshold = 0.02f;
    /// A further liquid is refused.
    static constexpr int kMaxLiquids = 16;

    /// The amount of one liquid.
    class RefFloat {
    public:
        LiquidType currentLiquidId = LiquidType::None;
        /// As of the last search for spent liquids.
        float previous = 0;

        RefFloat() = default;
        RefFloat(float amount, LiquidType id) : currentLiquidId(id) { SetRaw(amount); }

        float Raw() const { return _raw; }
        void SetRaw(float amount) { _raw = Clamp(amount, 0, std::numeric_limits<float>::max()); }
        bool HasIncreased(float threshold) const { return _raw - previous > threshold; }
        bool HasDecreased(float threshold) const { return previous - _raw > threshold; }
        bool HasChanged(float threshold) const { return std::abs(previous - _raw) > threshold; }

    private:
        float _raw = 0;
    };

    struct SerialisableDistribution {
        LiquidType liquidID = LiquidType::None;
        float amount = 0;

        static void Describe(TypeBuilder<SerialisableDistribution>& type);
    };

    /// Follows the fill level, or the pushing and pulling. Liquid flows from the higher to the lower.
    float measuredPressure = 0;

private:
    // What each frame and step reads comes first, beside the component's own flags: the pressure above, the totals
    // and the first entries.
    int _count = 0;
    float _total = 0;
    float _timer = 0;
    bool _shouldDeleteEmptyEntries = false;
    mutable bool _isColourCached = false;
    /// A liquid is found by a search from the last entry: there are seldom more than two, so this is faster than a
    /// table by id. Where a saved mix names a liquid twice, the later entry counts.
    std::array<RefFloat, kMaxLiquids> _entries;
    mutable Color _cachedColour = Color::Clear();

public:
    /// A liquid has come or gone.
    Event<> onDistributionChange;
    std::vector<SerialisableDistribution> serialisableDistributions;

    static void Describe(TypeBuilder<LiquidContainer>& type);

    /// How full it is; above 1 when it overflows.
    virtual float ScaledLiquidAmount() const {
        const Vec2 limits = Limits();
        return (_total - limits.x) / (limits.y - limits.x);
    }
    virtual PressureDirection Pressure() const { return PressureDirection::None; }
    virtual bool AllowsOverflow() const { return true; }
    virtual bool AllowsTransfer() const { return true; }
    /// What it holds when empty, and when full. Fixed for each class, as is whether it overflows: a transfer asks
    /// each container once.
    virtual Vec2 Limits() const { return {0, 1}; }
    /// Otherwise its pressure jumps instead of building up.
    virtual bool AllowPressureTransfer() const { return true; }
    float LowerLimit() const { return Limits().x; }
    float UpperLimit() const { return AllowsOverflow() ? std::numeric_limits<float>::max() : Limits().y; }

    float TotalLiquidAmount() const { return _total; }
    int LiquidCount() const { return _count; }
    std::span<const RefFloat> Liquids() const { return {_entries.data(), static_cast<std::size_t>(_count)}; }
    float GetAmount(const Liquid& liquid) const;
    /// Null if it has no entry for the liquid.
    const RefFloat* TryGetLiquidAmount(LiquidType id) const;
    /// Of its capacity; 0 if it can overflow.
    float GetPercentageOf(const Liquid& liquid) const;
    bool IsFull(float fraction = 0.999f) const { return ScaledLiquidAmount() >= fraction; }
    float CalculatePressureFromContents() const { return ScaledLiquidAmount(); }

    /// Returns what it accepted.
    float AddLiquid(Liquid& liquid, float amount);
    /// Returns the change, which is not above 0.
    float RemoveLiquid(const Liquid& liquid, float amount);
    /// Takes an equal share from each liquid.
    void Drain(float amount);
    /// Scales the mix to that total. An empty container stays empty.
    void ForceSetAllLiquid(float amount);
    void ClearLiquid();
    float BloodAmount() const { return _total; }
    void SetBloodAmount(float amount) { ForceSetAllLiquid(amount); }

    // These return what left this container; what the target refuses is lost. Both must be enabled.
    float TransferTo(Liquid& liquid, float amount, LiquidContainer& target);
    /// `amount` in all, or with `proportional` off, of each liquid.
    float TransferTo(float amount, LiquidContainer& target, bool proportional = true);
    void CopyTo(Liquid& liquid, float amount, LiquidContainer& target) const;
    void CopyTo(float amount, LiquidContainer& target, bool proportional = true) const;

    /// The colour of the mix; `fallback` when it is empty.
    Color GetComputedColor(Color fallback) const;
    /// An empty container gives the last colour that it had.
    Color GetComputedColor() const { return GetComputedColor(_cachedColour); }
    Color ForceCalculateComputedColor(Color fallback);

    // These change the entries alone: no liquid is told, and the total stays until it is recalculated.
    /// Null when all entries are in use.
    RefFloat* AddLiquidRaw(LiquidType id, RefFloat entry);
    void RemoveLiquidRaw(LiquidType id);
    void ClearLiquidRaw();
    void ForceRecalculateTotalLiquidAmount();

    void OnAfterDeserialise(const Messages::RestoredObjects& objects) override;
    void OnBeforeSerialise() override;

protected:
    /// The least and the most that a container may hold, as LowerLimit and UpperLimit give them.
    struct Bounds {
        float lower = 0;
        float upper = std::numeric_limits<float>::max();
    };

    Bounds GetBounds() const { return {LowerLimit(), UpperLimit()}; }
    /// TransferTo in proportion, for a class that knows the bounds of both containers without asking them.
    float TransferTo(float amount, LiquidContainer& target, Bounds own, Bounds theirs);

    void OnFrame() override;
    /// The frame's work, handed what the container's class tells of its pressure now. A final class that calls it with
    /// its own answers saves asking them through virtual calls.
    void RunFrame(PressureDirection direction, bool pressureTransfer, float scaledAmount);
    virtual void OnLiquidEnter(Liquid& liquid);
    virtual void OnLiquidExit(Liquid& liquid);

private:
    RefFloat* Entry(LiquidType id);
    float Add(Liquid& liquid, float amount, Bounds bounds);
    /// The rest of Add for a liquid that it does not hold yet, which is `accepted` of.
    float AddNew(Liquid& liquid, float accepted);
    float Remove(const Liquid& liquid, float amount, Bounds bounds);
    float Move(Liquid& liquid, float amount, LiquidContainer& target, Bounds own, Bounds theirs);
    float Transfer(float amount, LiquidContainer& target, bool proportional, Bounds own, Bounds theirs);
    /// Transfer of a container that holds more than one liquid, which it has checked that it may make.
    float TransferEach(float amount, LiquidContainer& target, bool proportional, Bounds own, Bounds theirs);
    void UpdatePressure(float seconds, PressureDirection direction, bool pressureTransfer, float scaledAmount);
    void RunLiquids();
    void DeleteEmptyLiquidEntries();
    /// Takes out an entry that DeleteEmptyLiquidEntries found spent; the last entry takes its place.
    void DeleteSpent(const RefFloat& entry);
};

void Describe(EnumBuilder<LiquidContainer::PressureDirection>& type);

} // namespace yard
