#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/pools/Pool.h"

namespace yard {

/// One use of an object, on its way from the player through emitters and wires.
///
/// It is a handle: copies are the same signal, and what one holder changes all of them see. A signal that has been
/// disposed of stays safe to hold; its path is then empty.
class UseSignal {
public:
    using Channel = std::uint16_t;

    static constexpr Channel kGreen = 0;
    static constexpr Channel kRed = 1;
    static constexpr Channel kBlue = 2;
    static constexpr std::array<Channel, 3> kAllChannels{kGreen, kRed, kBlue};
    /// The limit both for live signals and for the hops of one lineage.
    static constexpr int kMaximumPropagations = 5000;

    /// A signal with an empty path. It is direct if it comes straight from the player.
    template <std::same_as<bool> Bool>
    UseSignal(Bool direct, Channel channel) : UseSignal() {
        Begin(direct, channel);
    }
    /// A signal whose path starts with `origin`: the root of the device that sends it, or the item to take hold of.
    UseSignal(Object& origin, Channel channel);
    /// What the player's gestures and buttons send.
    static UseSignal FromPlayer() { return UseSignal(true, kGreen); }

    int Identity() const { return _state->identity; }
    bool Direct() const { return _state->direct; }
    Channel GetChannel() const { return _state->channel; }
    void SetChannel(Channel channel) const { _state->channel = channel; }
    /// The hops of its lineage, counting from 1.
    int Traversed() const { return _state->traversedCount; }
    void SetTraversed(int count) const { _state->traversedCount = count; }

    /// The objects that it has passed.
    const TraversalSet& Path() const;
    /// False once it has been disposed of.
    bool HasPath() const { return _state->path != nullptr; }
    bool Contains(Object& object) const { return Path().contains(&object); }
    /// The signal that goes on from this one through `object`. It is never direct.
    UseSignal Branch(Object& object) const;

    /// How often it has been branched or forwarded.
    int ActivityIntensity() const { return _state->activityIntensity; }
    /// Keeps it alive through the next clean-up.
    void NoteActivity() const { ++_state->activityIntensity; }

    static int CurrentlyActiveSignals();
    /// Disposes of every signal that has seen no activity since the previous call.
    static void DisposeIdleSignals();

    bool operator==(const UseSignal&) const = default;

private:
    struct State {
        int identity = 0;
        std::shared_ptr<TraversalSet> path;
        int traversedCount = 0;
        bool direct = false;
        Channel channel = kGreen;
        int previousActivityIntensity = -1;
        int activityIntensity = 0;
    };
    struct Registry;

    UseSignal();
    void Begin(bool direct, Channel channel);
    void Dispose() const;

    std::shared_ptr<State> _state;
};

} // namespace yard
