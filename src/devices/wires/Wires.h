#pragma once

#include "catalogue/GameContentNames.h"
#include "devices/wires/FixedWireBase.h"
#include "devices/wires/TwoWayWireBase.h"

namespace yard {

/// A rigid rod.
class ToughWire final : public TwoWayWireBase {
public:
    static void Describe(TypeBuilder<ToughWire>& type) { type.Base<TwoWayWireBase>(); }

    int GetVertexCount() const override { return 1; }

private:
    void Created() override { ReplaceLegacyColour(); }
};

/// A rope.
class ElasticWire final : public TwoWayWireBase {
public:
    static void Describe(TypeBuilder<ElasticWire>& type) { type.Base<TwoWayWireBase>(); }
};

/// A cable that welds its ends together.
class FixedWire final : public FixedWireBase {
public:
    static void Describe(TypeBuilder<FixedWire>& type) { type.Base<FixedWireBase>(); }

private:
    void Created() override { ReplaceLegacyColour(); }
};

/// A copper wire: a rope that carries charge, and that weakens as its ends burn.
class PowerElectroWire final : public TwoWayWireBase {
public:
    static void Describe(TypeBuilder<PowerElectroWire>& type) { type.Base<TwoWayWireBase>(); }

    void Slice() override { _breakForceBuffer = 0; }
    /// Tints the line by the first end's charge, with a flicker.
    void SetWireColours();

private:
    void Created() override { _breakForceBuffer = currentBreakingForce; }
    void OnStep() override;
    void JointBroken() override { PlayBreakSound(GameAssets::CopperWireBreakClips); }

    float _breakForceBuffer = 1;
};

} // namespace yard
