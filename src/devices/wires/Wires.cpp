/*
 * Lets a copper wire share charge between its two ends, weaken as it burns and flicker with its
 * charge.
 */
#include "devices/wires/Wires.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/UtilsExchange.h"

namespace yard {

void PowerElectroWire::OnStep() {
    constexpr float kChargeSharePerStep = 0.89f;
    if (physicalBeh && otherPhysicalBeh) {
        Utils::TransferEnergyFixedRate(*physicalBeh, *otherPhysicalBeh, kChargeSharePerStep);
    }
    // Runs even when an end has no object.
    WeakenByBurning(_breakForceBuffer);
}

void PowerElectroWire::SetWireColours() {
    constexpr float kLeastVisibleCharge = 0.001f;
    constexpr Color kChargedColour{0, 1, 1, 1};
    const float charge = physicalBeh->GetChargeWithWireResistance();
    if (charge <= kLeastVisibleCharge) return SetColor(wireColor);
    // Each end draws its own random value, so they flicker apart: charge 0.5 and a draw of 0.4
    // blend in 0.2 of cyan.
    Line()->SetStartColor(Lerp(wireColor, kChargedColour, Random::Value() * charge));
    Line()->SetEndColor(Lerp(wireColor, kChargedColour, Random::Value() * charge));
}

} // namespace yard
