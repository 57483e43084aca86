#pragma once

namespace yard {

class BodyPartBehaviour;

/// Registers corrosive blood under its id.
void RegisterCorrosiveBlood();
/// Registers the other liquids that act on bodies, acid and the three serums, under their ids and in that order.
void RegisterSerums();
/// Acid in that limb stops dissolving it. Nothing happens to a limb that no acid is dissolving.
void StopDissolving(const BodyPartBehaviour& limb);

/// What an ultra-strength dose adds to a limb; the serum gives more than the poison.
struct UltraStrengthDose {
    float health;
    float breakingThreshold;
    float regenerationSpeed;
};
/// Makes a limb tougher, stronger, numb to pain and hard to hurt by shots, heals it to its new health and stops its
/// bleeding.
void Strengthen(BodyPartBehaviour& limb, UltraStrengthDose dose);

} // namespace yard
