#include "engine/particles/ParticleSettings.h"

#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace yard {

void ParticleRange::SetMultiplier(float upper) {
    if (_upper == 0) {
        *this = upper;
    } else {
        _scale = upper / _upper;
    }
}

float ParticleRange::Draw(RandomStream& random) const {
    return random.Range(Lower(), Upper());
}

void ParticleSettings::Describe(TypeBuilder<ParticleSettings>& type) {
    type.Field("duration", &ParticleSettings::duration);
    type.Field("delay", &ParticleSettings::delay);
    type.Field("looping", &ParticleSettings::looping);
    type.Field("prewarm", &ParticleSettings::prewarm);
    type.Field("playOnEnable", &ParticleSettings::playOnEnable);
    type.Field("unscaledTime", &ParticleSettings::unscaledTime);
    type.Field("endAction", &ParticleSettings::endAction);
    type.Field("emissionEnabled", &ParticleSettings::emissionEnabled);
    type.Field("rateOverTime", &ParticleSettings::rateOverTime);
    type.Field("rateOverDistance", &ParticleSettings::rateOverDistance);
    type.Field("bursts", &ParticleSettings::bursts);
    type.Field("maxParticles", &ParticleSettings::maxParticles);
    type.Field("shape", &ParticleSettings::shape);
    type.Field("radius", &ParticleSettings::radius);
    type.Field("box", &ParticleSettings::box);
    type.Field("direction", &ParticleSettings::direction);
    type.Field("spread", &ParticleSettings::spread);
    type.Field("outward", &ParticleSettings::outward);
    type.Field("space", &ParticleSettings::space);
    type.Field("scaling", &ParticleSettings::scaling);
    type.Field("lifetime", &ParticleSettings::lifetime);
    type.Field("startSpeed", &ParticleSettings::startSpeed);
    type.Field("startSize", &ParticleSettings::startSize);
    type.Field("startAngle", &ParticleSettings::startAngle);
    type.Field("spin", &ParticleSettings::spin);
    type.Field("startColor", &ParticleSettings::startColor);
    type.Field("palette", &ParticleSettings::palette);
    type.Field("inheritVelocity", &ParticleSettings::inheritVelocity);
    type.Field("gravity", &ParticleSettings::gravity);
    type.Field("wind", &ParticleSettings::wind);
    type.Field("drag", &ParticleSettings::drag);
    type.Field("turbulence", &ParticleSettings::turbulence);
    type.Field("sizeOverLife", &ParticleSettings::sizeOverLife);
    type.Field("colorOverLife", &ParticleSettings::colorOverLife);
    type.Field("sprites", &ParticleSettings::sprites);
    type.Field("animate", &ParticleSettings::animate);
    type.Field("faceVelocity", &ParticleSettings::faceVelocity);
    type.Field("stretch", &ParticleSettings::stretch);
    type.Field("trailSeconds", &ParticleSettings::trailSeconds);
    type.Field("trailWidth", &ParticleSettings::trailWidth);
}

void FromJson(const Json& json, ParticleRange& range) {
    if (json.is_number()) {
        range = json.get<float>();
    } else if (json.is_array() && json.size() == 2) {
        range = {json[0].get<float>(), json[1].get<float>()};
    } else {
        throw std::invalid_argument("expected a number or [lower, upper]");
    }
}

void ToJson(Json& json, const ParticleRange& range) {
    json = {range.Lower(), range.Upper()};
}

void FromJson(const Json& json, ParticleBurst& burst) {
    if (json.is_number()) {
        burst = {0, json.get<float>()};
    } else if (json.is_array() && (json.size() == 2 || json.size() == 3)) {
        burst = {json[0].get<float>(), {json[1].get<float>(), json.back().get<float>()}};
    } else {
        throw std::invalid_argument("expected a count, [time, count] or [time, least, most]");
    }
}

void ToJson(Json& json, const ParticleBurst& burst) {
    json = {burst.time, burst.count.Lower(), burst.count.Upper()};
}

void Describe(EnumBuilder<ParticleShape>& type) {
    type.Names({"Point", "Circle", "Ring", "Line", "Box", "Sprite"});
}

void Describe(EnumBuilder<ParticleSpace>& type) {
    type.Names({"World", "Local"});
}

void Describe(EnumBuilder<ParticleScaling>& type) {
    type.Names({"Own", "Hierarchy"});
}

void Describe(EnumBuilder<ParticleEndAction>& type) {
    type.Names({"None", "Deactivate", "Destroy"});
}

} // namespace yard
