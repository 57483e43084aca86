#pragma once

namespace yard {

class BodyPartBehaviour;

/// Registers the liquids that act on bodies: corrosive blood, acid and the three serums, under their ids.
void RegisterSerums();
/// Acid in that limb stops dissolving it. Nothing happens to a limb that no acid is dissolving.
void StopDissolving(const BodyPartBehaviour& limb);
/// Corrosive blood stops corroding that limb, and corrodes it again when it next gets in. Nothing in the game calls it.
void StopInfusion(const BodyPartBehaviour& limb);
/// The same for every limb that corrosive blood has got into.
void StopAllInfusions();
/// The life serum's healing of one limb: at once, and then a fading of its marks while the serum stays in it. Nothing
/// in the game calls it; the serum heals the whole body when it gets in.
void HealLimbWithLifeSerum(BodyPartBehaviour& limb);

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
