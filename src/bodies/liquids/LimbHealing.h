#pragma once

#include <functional>

#include "engine/async/Routine.h"

namespace yard {

class BodyPartBehaviour;

/// The healing that life brings to one limb, shared by the life poison and the life serum.
namespace LimbHealing {

/// Mends the bone, restores health, stops the bleeding and starts the heart again where it was beating, forgets the
/// bruises and wounds counted, and in the head wakes the character and fills its lungs. Adds no blood.
void HealGenerally(BodyPartBehaviour& limb);

/// Whether a fading goes on; asked once a frame.
using Lasting = std::function<bool()>;

/// Each fades one mark of the limb a frame at a time until it is faint, and then clears it. One that is told to stop
/// leaves the mark where it got to. Run each on a component of the limb's object, so that it ends with the limb.
Routine FadeBurn(BodyPartBehaviour& limb, Lasting lasting);
Routine FadeAcid(BodyPartBehaviour& limb, Lasting lasting);
Routine FadeRot(BodyPartBehaviour& limb, Lasting lasting);
Routine FadeWounds(BodyPartBehaviour& limb, Lasting lasting);

} // namespace LimbHealing

} // namespace yard
