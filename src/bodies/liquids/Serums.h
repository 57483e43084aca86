#pragma once

namespace yard {

class BodyPartBehaviour;

/// Registers the liquids that act on bodies: corrosive blood, acid and the three serums, under their ids.
void RegisterSerums();
/// Acid in that limb stops dissolving it. Nothing happens to a limb that no acid is dissolving.
void StopDissolving(const BodyPartBehaviour& limb);

} // namespace yard
