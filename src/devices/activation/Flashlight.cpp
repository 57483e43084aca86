/*
 * Switches a lamp and keeps its sprites glowing by the charge of its physical object.
 * UpdateActivated records the state, shows or hides the toggled object and plays the sound. It
 * leaves the glow alone: OnFrame works that out anew in each frame from the recorded state and the
 * current charge, so a switch shows there at the next frame.
 */
#include "devices/activation/Flashlight.h"

#include "engine/render/SpriteRenderer.h"
#include "sound/SoundManagerWrapper.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

void Flashlight::Highlight::Describe(TypeBuilder<Highlight>& type) {
    type.Field("display", &Highlight::display);
    type.Field("colour", &Highlight::colour);
    type.Field("intensity", &Highlight::intensity);
}

void Flashlight::Describe(TypeBuilder<Flashlight>& type) {
    type.Field("toToggle", &Flashlight::toToggle);
    type.Field("physicalBeh", &Flashlight::physicalBeh);
    type.Field("mainDisplay", &Flashlight::mainDisplay);
    type.Field("highlights", &Flashlight::highlights);
    type.Field("power", &Flashlight::power);
    type.Field("chargeMultiplier", &Flashlight::chargeMultiplier);
    type.Field("onSound", &Flashlight::onSound);
    type.Field("offSound", &Flashlight::offSound);
    type.Property("Activated", &Flashlight::Activated);
    type.Inject(&Flashlight::Construct);
}

// An unset toggled object is skipped, and the state is still recorded. Start and destruction pass
// false for playSound, so neither makes a noise.
void Flashlight::UpdateActivated(bool isActivated, bool playSound) {
    _activated = isActivated;
    if (toToggle) toToggle->SetActive(isActivated);
    if (!playSound) return;
    if (_sounds) {
        _sounds->Play(isActivated ? onSound : offSound);
    } else {
        Log::WarningOnce(_toldNoSounds, "{} was given no sounds to play", Owner().Path());
    }
}

void Flashlight::OnFrame() {
    // Without its physical object it glows as if uncharged.
    const PhysicalBeh* charged = physicalBeh.Get();
    if (!charged)
        Log::WarningOnce(_toldNoPhysicalBeh, "{} has no physical object to read the charge of", Owner().Path());
    ShowGlow(charged ? charged->Charge() * chargeMultiplier : 0);
}

// No later frame will refresh the glow, so it is put out here, after the state is off.
void Flashlight::OnDestroy() {
    UpdateActivated(false, false);
    ShowGlow(0);
}

void Flashlight::ShowGlow(float charge) {
    static const PropertyId kGlowIntensity("_GlowIntensity");
    // With charge 0.5 and power 2 this gives (0.5 + 1) * 2 = 3; without charge it is just the
    // power.
    if (mainDisplay) mainDisplay->properties.SetFloat(kGlowIntensity, _activated ? (charge + 1) * power : 0);
    for (const Highlight& highlight : highlights) {
        if (!highlight.display) continue;
        highlight.display->properties.SetFloat(kGlowIntensity, _activated ? charge + highlight.intensity : 0);
        // Charge 0 keeps the highlight's own colour and charge 1 makes it white.
        highlight.display->color = Lerp(highlight.colour, Color::White(), charge);
    }
}

} // namespace yard
