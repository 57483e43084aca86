/*
 * Measures the pulse of one limb and shows it as text, a moving trace and a beep. Wire messages
 * choose the limb and Use switches the monitor on or off; OnFrame then advances two timers and
 * lets Measure take a sample whenever the interval has passed. Measure gets the rate from GetBPM,
 * decides whether a beat is due, and pushes one value into the history that DrawTrace turns into
 * line points. While the monitor is off or unconnected, the timers stand still.
 */
#include "bodies/blood/HeartMonitorBehaviour.h"

#include <cmath>

#include <fmt/format.h>

#include "bodies/blood/LiquidFlowBehaviour.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviour.h"
#include "bodies/limbs/ConnectedNode.h"
#include "devices/activation/UseSignal.h"
#include "devices/wires/WireBase.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/SceneObject.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

// A calm rate applies to an unconscious body, being awake adds up to 22, and pain and shock add up
// to 95.
constexpr float kCalmRate = 48;
constexpr float kAwakeRate = 22;
constexpr float kPanicRate = 95;
constexpr float kNoise = 0.02f;

} // namespace

void HeartMonitorBehaviour::Describe(TypeBuilder<HeartMonitorBehaviour>& type) {
    type.Field("connectedBodyPart", &HeartMonitorBehaviour::connectedBodyPart);
    type.Field("isConnected", &HeartMonitorBehaviour::isConnected);
    type.Field("activated", &HeartMonitorBehaviour::activated);
    type.Field("beepSource", &HeartMonitorBehaviour::beepSource);
    type.Field("noWireAttachedText", &HeartMonitorBehaviour::noWireAttachedText);
    type.Field("heartRateText", &HeartMonitorBehaviour::heartRateText);
    type.Field("lineRenderer", &HeartMonitorBehaviour::lineRenderer);
    type.Field("amplitude", &HeartMonitorBehaviour::amplitude);
    type.Field("lineBounds", &HeartMonitorBehaviour::lineBounds);
    type.Property("BPM", &HeartMonitorBehaviour::GetBPM);
    type.Method(Messages::kUse, &HeartMonitorBehaviour::Use);
    type.Method(Messages::kOnCableConnect, &HeartMonitorBehaviour::OnCableConnect);
    type.Method(Messages::kOnCableDisconnect, &HeartMonitorBehaviour::OnCableDisconnect);
}

// A disabled monitor ignores the signal, so it can't be switched on until it is enabled again.
void HeartMonitorBehaviour::Use(const UseSignal&) {
    if (!Enabled()) return;
    activated = !activated;
    UpdateDisplay();
}

void HeartMonitorBehaviour::OnCableConnect(Ref<WireBase> wire) {
    if (!wire) return;
    // The wire tells both of its ends, and the limb may be either.
    const PhysicalBeh* own = Owner().GetComponent<PhysicalBeh>();
    const PhysicalBeh* other = wire->physicalBeh.Get() == own ? wire->otherPhysicalBeh.Get() : wire->physicalBeh.Get();
    BodyPartBehaviour* limb = other ? other->Owner().GetComponent<BodyPartBehaviour>() : nullptr;
    // A wire to something that isn't a limb leaves the present connection as it is.
    if (!limb) return;
    connectedBodyPart = limb;
    isConnected = true;
    _wire = wire;
}

void HeartMonitorBehaviour::OnCableDisconnect(Ref<WireBase> wire) {
    // Reacts just to the wire that made the present connection. A limb set up in the content has
    // no such wire, so no disconnection clears it.
    if (!_wire || wire != _wire) return;
    connectedBodyPart = {};
    isConnected = false;
    _wire = {};
}

// Full flow, blood, oxygen and consciousness without pain give 48 + 22 = 70. Without consciousness
// that is 48, with full pain 70 + 95 = 165, and with no oxygen half of 70, which is 35. A flow of
// 0 gives 0 whatever the rest.
float HeartMonitorBehaviour::GetBPM() const {
    // A limb that was pre-wired may since have been deleted: it counts as not connected.
    const BodyPartBehaviour* limb = connectedBodyPart.Get();
    if (!limb || !limb->node || !limb->node->IsConnectedToRoot() || !limb->liquidFlowBehaviour) return 0;
    const Character* character = limb->character.Get();
    if (!character || character->braindead) return 0;
    const float flow = Clamp01(limb->liquidFlowBehaviour->bloodFlow);
    const float blood = Clamp01(limb->liquidFlowBehaviour->TotalLiquidAmount());
    const float awake = Clamp01(character->consciousness);
    // The sum is clamped again, so a pain of 0.7 and a shock of 0.6 count as 1, not 1.3.
    const float upset = Clamp01(Clamp01(character->painLevel) + Clamp01(character->shockLevel));
    const float oxygen = Clamp01(character->oxygenLevel);
    return flow * (0.5f + 0.5f * oxygen) * (blood * (kCalmRate + kAwakeRate * awake) + kPanicRate * upset);
}

void HeartMonitorBehaviour::OnStart() {
    _history.fill(0);
    if (lineRenderer) lineRenderer->positions.assign(kHistoryResolution, Vec2());
    DrawTrace();
    UpdateDisplay();
}

// Clears the switch as well, so that a monitor enabled again comes back turned off.
void HeartMonitorBehaviour::OnDisable() {
    activated = false;
    UpdateDisplay();
}

void HeartMonitorBehaviour::UpdateDisplay() {
    if (!activated) {
        SetBeeping(false);
        if (lineRenderer) lineRenderer->Owner().SetActive(false);
        if (heartRateText) heartRateText->Owner().SetActive(false);
        return;
    }
    // The line isn't shown here, because that also depends on the connection, which OnFrame checks
    // in each frame.
    if (heartRateText) heartRateText->Owner().SetActive(true);
}

void HeartMonitorBehaviour::OnFrame() {
    if (!activated) return;
    if (lineRenderer) lineRenderer->Owner().SetActive(isConnected);
    if (!isConnected) {
        if (heartRateText) heartRateText->text = noWireAttachedText;
        SetBeeping(false);
        return;
    }
    _sinceSample += Time::Delta();
    _sinceBeat += Time::Delta();
    Measure();
}

void HeartMonitorBehaviour::Measure() {
    if (_sinceSample < kHistoryInterval) return;
    // Starts from zero and drops the excess, so samples fall on frames: at 60 frames a second, two
    // frames are too short for 1/24 of a second and the third takes the sample, which makes 20 a
    // second.
    _sinceSample = 0;
    const float rate = GetBPM();
    const float shown = std::nearbyint(rate);
    if (heartRateText) heartRateText->text = fmt::format("{} BPM", static_cast<int>(shown));
    // Goes by the rounded number, so a rate of 0.4 reads as 0 and sounds the long tone, while the
    // beat test below still uses the unrounded rate.
    const bool stopped = shown <= 0;
    // A stopped heart is one long tone.
    if (stopped) SetBeeping(true);
    float sample = 0;
    // At 70 BPM a beat is due once more than 60 / 70, or about 0.86 seconds, have passed since the
    // last one.
    if (rate > 0 && _sinceBeat > 60 / rate) {
        _sinceBeat = 0;
        if (!stopped) SetBeeping(true);
        const float flow = connectedBodyPart && connectedBodyPart->liquidFlowBehaviour
                               ? connectedBodyPart->liquidFlowBehaviour->bloodFlow
                               : 0;
        sample = Random::Range(0.8f, 1) * Clamp01(flow);
    } else {
        // Ends the beep at the first sample after the beat, so a beep lasts about one sample
        // interval.
        if (!stopped) SetBeeping(false);
        sample = Random::Value() * kNoise;
    }
    // Moves the oldest sample to the back, where the new one then overwrites it.
    std::rotate(_history.begin(), _history.begin() + 1, _history.end());
    _history.back() = sample;
    DrawTrace();
}

// Can be called at every sample with the same value: a tone that is already playing isn't started
// again.
void HeartMonitorBehaviour::SetBeeping(bool on) {
    if (!beepSource) return;
    if (on && !beepSource->IsPlaying()) beepSource->Play();
    if (!on && beepSource->IsPlaying()) beepSource->Stop();
}

void HeartMonitorBehaviour::DrawTrace() {
    if (!lineRenderer) return;
    auto& points = lineRenderer->positions;
    points.resize(kHistoryResolution);
    for (int i = 0; i < kHistoryResolution; ++i) {
        // Dividing by one less than the number of points puts the last one exactly on the far
        // bound: with bounds of 0 and 0.8, point 0 lies at 0 and point 19 at 0.8.
        const float x = lineBounds.x + (lineBounds.y - lineBounds.x) * static_cast<float>(i) / (kHistoryResolution - 1);
        points[static_cast<std::size_t>(i)] = {x, Clamp(_history[static_cast<std::size_t>(i)], -1, 1) * amplitude};
    }
}

} // namespace yard
