#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace yard {

class AudioClip;
class AudioSource;
class LineRenderer;
class SpriteRenderer;
struct RayHit;

/// Strikes lightning straight down from random points of a strip that runs to the right from its object.
class WeatherLightningBehaviour final : public Component {
public:
    float width = 0;
    /// Seconds between two chances.
    float interval = 0.1f;
    /// Percent.
    float chance = 0;
    std::vector<std::shared_ptr<AudioClip>> thunder;
    Ref<AudioSource> audioSource;
    Ref<SpriteRenderer> lightSprite;
    /// The bolt has as many vertices as the line has positions.
    Ref<LineRenderer> lineRenderer;
    /// The last bolt with its depth, which runs from the strip's down to none at the ground. The line draws them
    /// flat, in its sorting order.
    std::vector<Vec3> vertices;

    static void Describe(TypeBuilder<WeatherLightningBehaviour>& type);

private:
    void OnCreate() override { ShowBolt(false); }
    void OnFrame() override;

    Routine Strike();
    void ShapeBolt(Vec3 origin, const RayHit& hit);
    void ShowBolt(bool visible);

    float _sinceChance = 0;
};

} // namespace yard
