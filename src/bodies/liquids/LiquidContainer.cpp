/*
 * Stores how much of each liquid a container holds, as a packed table of ids and amounts with a
 * running total, and moves liquid between containers. Adding and removing are held within bounds
 * on the total, and a transfer is a removal here followed by an addition there. An entry that runs
 * dry stays in the table until a later deletion pass, so indices hold during a move. The frame
 * updates the pressure and, about once a second, lets the liquids act and mix. Code that changes
 * amounts must keep _total in step and drop the cached colour.
 */
#include "bodies/liquids/LiquidContainer.h"

#include <cmath>
#include <limits>
#include <utility>

#include "bodies/liquids/Liquid.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "world/utils/UtilsMath.h"

namespace yard {

namespace {

/// Below this a total counts as nothing.
constexpr float kNothing = 8 * kEpsilon;
constexpr float kPressureFollows = 0.6f;
constexpr float kPressureBuilds = 0.95f;
constexpr float kTickSeconds = 1;
constexpr float kNoticeableChange = 0.0001f;

// Never inlined: the flattened transfer would build its message in place, and then every pour would set up a frame.
[[noreturn, gnu::cold, gnu::noinline]] void ThrowNoSuchLiquid(std::int32_t index) {
    throw std::out_of_range("No liquid has the id " + std::to_string(index));
}

/// How far a pressure moves towards its aim in a frame of that length.
struct PressureBlend {
    /// Matches no length until the first is asked for.
    float seconds = std::numeric_limits<float>::quiet_NaN();
    float follows = 0;
    float builds = 0;
};

/// Every container of a frame asks with the same length, so the powers are taken once a frame, not once a container.
const PressureBlend& PressureBlendFor(float seconds) {
    thread_local PressureBlend blend;
    // Each thread has its own blend. NaN compares unequal to every number, so the first call is
    // certain to fill it.
    if (blend.seconds != seconds) {
        blend.seconds = seconds;
        blend.follows = Clamp01(Utils::GetLerpFactorDeltaTime(kPressureFollows, seconds));
        blend.builds = Clamp01(Utils::GetLerpFactorDeltaTime(kPressureBuilds, seconds));
    }
    return blend;
}

inline void CheckLiquidId(LiquidType id) {
    const auto index = static_cast<std::int32_t>(id);
    if (index < 0 || index >= static_cast<std::int32_t>(Liquid::kRegistrySize)) ThrowNoSuchLiquid(index);
}

} // namespace

void Describe(EnumBuilder<LiquidContainer::PressureDirection>& type) {
    type.Names({"Push", "Pull", "None"});
}

void LiquidContainer::SerialisableDistribution::Describe(TypeBuilder<SerialisableDistribution>& type) {
    type.Field("liquidID", &SerialisableDistribution::liquidID);
    type.Field("amount", &SerialisableDistribution::amount);
}

void LiquidContainer::Describe(TypeBuilder<LiquidContainer>& type) {
    type.Field("serialisableDistributions", &LiquidContainer::serialisableDistributions);
    type.Property("TotalLiquidAmount", &LiquidContainer::TotalLiquidAmount);
    type.Field("measuredPressure", &LiquidContainer::measuredPressure);
    type.Method(Messages::kOnBeforeSerialise, &LiquidContainer::OnBeforeSerialise);
    type.Method(Messages::kOnAfterDeserialise, &LiquidContainer::OnAfterDeserialise);
}

LiquidContainer::RefFloat* LiquidContainer::Entry(LiquidType id) {
    // The cast is sound because this method is not const, so the entry it finds belongs to a
    // container that may be changed.
    return const_cast<RefFloat*>(std::as_const(*this).TryGetLiquidAmount(id));
}

// Null means that the liquid has no entry; one that ran dry is still found until the deletion
// pass. The pointer names a slot, not a liquid: removing an entry can put another liquid there.
const LiquidContainer::RefFloat* LiquidContainer::TryGetLiquidAmount(LiquidType id) const {
    CheckLiquidId(id);
    for (int i = _count - 1; i >= 0; --i) {
        const RefFloat& entry = _entries[static_cast<std::size_t>(i)];
        if (entry.currentLiquidId == id) return &entry;
    }
    return nullptr;
}

float LiquidContainer::GetAmount(const Liquid& liquid) const {
    const RefFloat* entry = TryGetLiquidAmount(liquid.id);
    return entry ? entry->Raw() : 0;
}

float LiquidContainer::GetPercentageOf(const Liquid& liquid) const {
    // A fraction of the upper limit, not a number out of 100: 0.7 with a limit of 2.8 gives 0.25.
    // A container that allows overflow has no full mark to measure against, so it gives 0.
    return AllowsOverflow() ? 0 : GetAmount(liquid) / Limits().y;
}

float LiquidContainer::AddLiquid(Liquid& liquid, float amount) {
    return Add(liquid, amount, GetBounds());
}

// Returns what was taken in, which can be less than was offered. With a total of 2.5 and an upper
// bound of 2.8, an offer of 0.5 is cut to 0.3. The negated comparisons also turn away NaN, which
// would otherwise stay in the total.
float LiquidContainer::Add(Liquid& liquid, float amount, Bounds bounds) {
    if (!(amount > kEpsilon)) return 0;
    const float total = Clamp(_total + amount, bounds.lower, bounds.upper);
    const float accepted = total - _total;
    if (!(accepted > kEpsilon)) return 0;
    RefFloat* entry = Entry(liquid.id);
    if (!entry) return AddNew(liquid, accepted);
    _isColourCached = false;
    _total += accepted;
    entry->SetRaw(entry->Raw() + accepted);
    return accepted;
}

// Kept out of the moves between containers that hold the liquid already, as blood's do.
[[gnu::noinline]] float LiquidContainer::AddNew(Liquid& liquid, float accepted) {
    // What does not fit in the table is refused.
    RefFloat* entry = AddLiquidRaw(liquid.id, RefFloat(0, liquid.id));
    if (!entry) return 0;
    _isColourCached = false;
    _total += accepted;
    entry->SetRaw(accepted);
    // Comes last, so that the hooks find the total and the amount in place. They get the container
    // and may change it, so the entry pointer is not used after this.
    OnLiquidEnter(liquid);
    return accepted;
}

float LiquidContainer::RemoveLiquid(const Liquid& liquid, float amount) {
    return Remove(liquid, amount, GetBounds());
}

// Returns the change, so the result is negative or 0. Two limits apply: the lower bound on the
// total and what the entry itself holds. With 1.0 in all, 0.3 of this liquid and a lower bound of
// 0, asking for 0.5 gives -0.3.
float LiquidContainer::Remove(const Liquid& liquid, float amount, Bounds bounds) {
    if (!(amount > kEpsilon)) return 0;
    const float total = Clamp(_total - amount, bounds.lower, bounds.upper);
    float change = total - _total;
    if (!(change < -kEpsilon)) return 0;
    RefFloat* entry = Entry(liquid.id);
    if (!entry) return 0;
    change = std::max(change, -entry->Raw());
    _total += change;
    entry->SetRaw(entry->Raw() + change);
    _isColourCached = false;
    _shouldDeleteEmptyEntries = true;
    return change;
}

// Splits the amount evenly over the entries, whatever their size, and what one cannot give is not
// asked of the others. Draining 1.0 from entries of 0.2 and 3 takes 0.2 and 0.5, if the bounds
// allow it.
void LiquidContainer::Drain(float amount) {
    if (!(amount > kEpsilon) || _count == 0) return;
    const float share = amount / static_cast<float>(_count);
    const int count = _count;
    for (int i = 0; i < count && i < _count; ++i) {
        if (Liquid* liquid = Liquid::GetLiquid(_entries[static_cast<std::size_t>(i)].currentLiquidId)) {
            RemoveLiquid(*liquid, share);
        }
    }
    _shouldDeleteEmptyEntries = true;
}

// Scales all entries by one factor, so the mixture stays the same: entries of 1 and 3, set to 2,
// become 0.5 and 1.5. A container with next to nothing in it is left alone, since there is no
// total to divide by.
void LiquidContainer::ForceSetAllLiquid(float amount) {
    if (std::abs(_total) < kNothing) return;
    const float factor = Clamp(amount, LowerLimit(), UpperLimit()) / _total;
    _total *= factor;
    for (int i = 0; i < _count; ++i) {
        RefFloat& entry = _entries[static_cast<std::size_t>(i)];
        entry.SetRaw(entry.Raw() * factor);
    }
    _isColourCached = false;
    _shouldDeleteEmptyEntries = true;
}

void LiquidContainer::ClearLiquid() {
    for (int i = 0; i < _count; ++i) {
        const LiquidType id = _entries[static_cast<std::size_t>(i)].currentLiquidId;
        // The hook runs while this entry, _count and _total still have their old values, so a hook
        // that asks for the amount still finds it.
        if (Liquid* liquid = Liquid::GetLiquid(id)) OnLiquidExit(*liquid);
        _entries[static_cast<std::size_t>(i)] = RefFloat();
    }
    _count = 0;
    _total = 0;
    _isColourCached = false;
}

float LiquidContainer::TransferTo(Liquid& liquid, float amount, LiquidContainer& target) {
    return Move(liquid, amount, target, GetBounds(), target.GetBounds());
}

float LiquidContainer::TransferTo(float amount, LiquidContainer& target, bool proportional) {
    return Transfer(amount, target, proportional, GetBounds(), target.GetBounds());
}

float LiquidContainer::TransferTo(float amount, LiquidContainer& target, Bounds own, Bounds theirs) {
    return Transfer(amount, target, true, own, theirs);
}

// Returns what left this container, whatever part of it the target's bounds then let in. Remove
// reports a loss as a negative number, hence the sign.
float LiquidContainer::Move(Liquid& liquid, float amount, LiquidContainer& target, Bounds own, Bounds theirs) {
    if (!Enabled() || !target.Enabled() || !(amount > kEpsilon)) return 0;
    const float moved = -Remove(liquid, amount, own);
    if (moved > kEpsilon) target.Add(liquid, moved, theirs);
    return moved;
}

// Blood pours into its neighbours at every step of every limb, so the parts of a move are inlined here. A limb's
// blood nearly always holds one liquid, which is moved without the walk over the entries.
[[gnu::flatten]] float LiquidContainer::Transfer(float amount, LiquidContainer& target, bool proportional, Bounds own,
                                                 Bounds theirs) {
    if (!Enabled() || !target.Enabled() || !(amount > kEpsilon) || _count <= 0) return 0;
    if (_count > 1) return TransferEach(amount, target, proportional, own, theirs);
    // If the entry and the total are both 0, the share below is NaN, which Move turns away like an
    // amount too small to matter.
    Liquid* liquid = Liquid::GetLiquid(_entries[0].currentLiquidId);
    if (!liquid) return 0;
    // As the walk's sum from nothing, which gives no negative zero.
    return 0.0f + Move(*liquid, proportional ? _entries[0].Raw() / _total * amount : amount, target, own, theirs);
}

[[gnu::noinline, gnu::flatten]] float LiquidContainer::TransferEach(float amount, LiquidContainer& target,
                                                                    bool proportional, Bounds own, Bounds theirs) {
    // Taken before the first move, because each move lowers _total. Entries of 1 and 3 with an
    // amount of 2 send 0.5 and 1.5; measured against the lowered total of 3.5, the second would
    // send about 1.71.
    const float total = _total;
    float moved = 0;
    // Copies of the ids: an entry that runs dry stays in place until the deletion pass.
    const int count = _count;
    for (int i = 0; i < count && i < _count; ++i) {
        const RefFloat entry = _entries[static_cast<std::size_t>(i)];
        Liquid* liquid = Liquid::GetLiquid(entry.currentLiquidId);
        if (!liquid) continue;
        // When not proportional, the full amount is asked of each liquid, so two entries and an
        // amount of 1 can move 2 in all.
        moved += Move(*liquid, proportional ? entry.Raw() / total * amount : amount, target, own, theirs);
    }
    return moved;
}

void LiquidContainer::CopyTo(Liquid& liquid, float amount, LiquidContainer& target) const {
    if (Enabled() && target.Enabled() && amount > kEpsilon) target.AddLiquid(liquid, amount);
}

// Adds to the target as a transfer would, but takes nothing from this container.
void LiquidContainer::CopyTo(float amount, LiquidContainer& target, bool proportional) const {
    if (!Enabled() || !target.Enabled() || !(amount > kEpsilon) || _count <= 0) return;
    const float total = _total;
    for (int i = 0; i < _count; ++i) {
        const RefFloat& entry = _entries[static_cast<std::size_t>(i)];
        if (Liquid* liquid = Liquid::GetLiquid(entry.currentLiquidId)) {
            CopyTo(*liquid, (proportional ? entry.Raw() / total : 1.0f) * amount, target);
        }
    }
}

Color LiquidContainer::GetComputedColor(Color fallback) const {
    // The cache is asked first, so a change of amounts that does not clear it leaves the old
    // colour showing. The fallback is never cached.
    if (_isColourCached) return _cachedColour;
    if (_count == 0 || std::abs(_total) < kNothing) return fallback;
    Color mix{0, 0, 0, 0};
    for (int i = 0; i < _count; ++i) {
        const RefFloat& entry = _entries[static_cast<std::size_t>(i)];
        const Liquid* liquid = Liquid::GetLiquid(entry.currentLiquidId);
        if (!liquid) continue;
        // Half blood and half oil, for example, give a red of 0.65 * 0.5 = 0.325, as oil has no
        // red.
        const float share = entry.Raw() / _total;
        mix.r += liquid->color.r * share;
        mix.g += liquid->color.g * share;
        mix.b += liquid->color.b * share;
        mix.a += liquid->color.a * share;
    }
    // The colour channels may exceed 1, up to 10, while alpha is kept between 0.1 and 1.
    _cachedColour = {Clamp(mix.r, 0, 10), Clamp(mix.g, 0, 10), Clamp(mix.b, 0, 10), Clamp(mix.a, 0.1f, 1)};
    _isColourCached = true;
    return _cachedColour;
}

Color LiquidContainer::ForceCalculateComputedColor(Color fallback) {
    _isColourCached = false;
    return GetComputedColor(fallback);
}

// Changes the table only: the total, the cached colour and the enter hooks are left to the caller.
// It does not look for an entry with the same id, so the caller has to know that there is none. A
// full table gives null.
LiquidContainer::RefFloat* LiquidContainer::AddLiquidRaw(LiquidType id, RefFloat entry) {
    if (_count >= kMaxLiquids) return nullptr;
    CheckLiquidId(id);
    RefFloat& slot = _entries[static_cast<std::size_t>(_count)];
    slot = entry;
    slot.currentLiquidId = id;
    ++_count;
    return &slot;
}

// Leaves the total, the cached colour and the exit hooks to the caller. The order of the entries
// is not kept: taking A out of A, B, C leaves C, B.
void LiquidContainer::RemoveLiquidRaw(LiquidType id) {
    const RefFloat* entry = Entry(id);
    if (!entry) return;
    const auto position = static_cast<std::size_t>(entry - _entries.data());
    --_count;
    // The last entry fills the gap.
    if (position < static_cast<std::size_t>(_count)) _entries[position] = _entries[static_cast<std::size_t>(_count)];
    _entries[static_cast<std::size_t>(_count)] = RefFloat();
}

void LiquidContainer::ClearLiquidRaw() {
    for (int i = 0; i < _count; ++i) _entries[static_cast<std::size_t>(i)] = RefFloat();
    _count = 0;
}

// Brings the total back in line after raw changes to the table. It does not clear the cached
// colour.
void LiquidContainer::ForceRecalculateTotalLiquidAmount() {
    _total = 0;
    for (int i = 0; i < _count; ++i) _total += _entries[static_cast<std::size_t>(i)].Raw();
}

void LiquidContainer::OnAfterDeserialise(const Messages::RestoredObjects&) {
    // Loading goes through the raw methods, so neither the liquids' enter and exit hooks nor
    // onDistributionChange run for what is replaced or restored.
    ClearLiquidRaw();
    _total = 0;
    for (const SerialisableDistribution& saved : serialisableDistributions) {
        if (!AddLiquidRaw(saved.liquidID, RefFloat(std::max(0.0f, saved.amount), saved.liquidID))) break;
        _total += saved.amount;
    }
    _isColourCached = false;
}

void LiquidContainer::OnBeforeSerialise() {
    serialisableDistributions.clear();
    for (const RefFloat& entry : Liquids()) serialisableDistributions.push_back({entry.currentLiquidId, entry.Raw()});
}

void LiquidContainer::OnFrame() {
    RunFrame(Pressure(), AllowPressureTransfer(), ScaledLiquidAmount());
}

void LiquidContainer::RunFrame(PressureDirection direction, bool pressureTransfer, float scaledAmount) {
    const float seconds = Time::Delta();
    _timer += seconds;
    UpdatePressure(seconds, direction, pressureTransfer, scaledAmount);
    if (_timer > kTickSeconds) {
        // Goes back to 0 and drops the surplus: at 0.3 s a frame the tick comes on the fourth
        // frame, at 1.2 s. However long a frame lasts, it brings one tick at most.
        _timer = 0;
        // Done before the liquids run, so that those it removes get no further update.
        DeleteEmptyLiquidEntries();
        RunLiquids();
    }
    // Picks up what was drained or poured out since the last pass, also by the liquids just run,
    // without waiting for the next tick.
    if (_shouldDeleteEmptyEntries) DeleteEmptyLiquidEntries();
}

inline void LiquidContainer::UpdatePressure(float seconds, PressureDirection direction, bool pressureTransfer,
                                            float scaledAmount) {
    // Without pressure transfer the pressure jumps straight to its value; otherwise it moves there
    // by degrees.
    if (!pressureTransfer) {
        measuredPressure = direction == PressureDirection::Push   ? kPushPressureValue
                           : direction == PressureDirection::Pull ? kPullPressureValue
                                                                  : scaledAmount;
        return;
    }
    const PressureBlend& blend = PressureBlendFor(seconds);
    // From 1 towards 3 with a factor of 0.5, this gives 2. A push or pull then draws that result
    // on towards its own fixed value in a second blend.
    measuredPressure += (scaledAmount - measuredPressure) * blend.follows;
    if (direction == PressureDirection::None) return;
    const float target = direction == PressureDirection::Push ? kPushPressureValue : kPullPressureValue;
    measuredPressure += (target - measuredPressure) * blend.builds;
}

void LiquidContainer::RunLiquids() {
    // The count is read anew at each turn, because OnUpdate gets the container and may add to it.
    // A liquid added that way is updated in this same pass.
    for (int i = 0; i < _count; ++i) {
        if (Liquid* liquid = Liquid::GetLiquid(_entries[static_cast<std::size_t>(i)].currentLiquidId)) {
            liquid->OnUpdate(*this);
        }
    }
    if (_count > 1) LiquidMixingController::Mix(*this);
}

// Every frame of a container that has poured out runs this, and nearly always finds nothing spent.
inline void LiquidContainer::DeleteEmptyLiquidEntries() {
    // Cleared before the walk, so that an exit hook that removes liquid can set it again for a
    // later pass.
    _shouldDeleteEmptyEntries = false;
    for (int i = 0; i < _count; ++i) {
        RefFloat& entry = _entries[static_cast<std::size_t>(i)];
        const float amount = entry.Raw();
        // A small remainder is spent if it is practically nothing, shrinking or standing still.
        // One that is small but growing stays, so that a slow trickle can build up.
        const bool spent =
            amount <= kRemovalThreshold &&
            (amount <= kEpsilon || entry.HasDecreased(kNoticeableChange) || !entry.HasChanged(kNoticeableChange));
        // Written after the test, which needs the older value, and before the deletion, which may
        // put another entry in this slot.
        entry.previous = amount;
        if (spent) DeleteSpent(entry);
    }
}

[[gnu::noinline]] void LiquidContainer::DeleteSpent(const RefFloat& entry) {
    // The parameter refers into the table, so its amount and id are read before RemoveLiquidRaw
    // overwrites the slot. The remainder leaves the total as well, which keeps the two in step.
    _total -= entry.Raw();
    const LiquidType id = entry.currentLiquidId;
    RemoveLiquidRaw(id);
    _isColourCached = false;
    if (Liquid* liquid = Liquid::GetLiquid(id)) OnLiquidExit(*liquid);
}

// Listeners hear of the new distribution before the liquid itself acts on the container.
void LiquidContainer::OnLiquidEnter(Liquid& liquid) {
    onDistributionChange();
    liquid.OnEnterContainer(*this);
}

void LiquidContainer::OnLiquidExit(Liquid& liquid) {
    onDistributionChange();
    liquid.OnExitContainer(*this);
}

} // namespace yard
