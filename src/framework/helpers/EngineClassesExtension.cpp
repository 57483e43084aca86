/*
 * Resets transforms locally or in the world and stretches interface rectangles, changing the given
 * transform in place. World scale is reached by dividing the wanted scale by the parent's, axis by
 * axis.
 */
#include "framework/helpers/EngineClassesExtension.h"

#include "engine/widgets/RectTransform.h"

namespace yard::EngineClassesExtension {
namespace {

/// Under a parent that is scaled to nothing, the answer is as large as a transform can hold.
float ScaleWithin(float wanted, float inherited) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // Wanted 1 under an inherited 4 gives 0.25. The epsilon avoids a division by zero, and the
    // clamp keeps the quotient finite.
    return Clamp(wanted / (Approximately(inherited, 0) ? kEpsilon : inherited), -kLargest, kLargest);
}

} // namespace

void LocalReset(Transform& t, std::optional<float> z) {
    t.SetLocalPosition(Vec3(0, 0, z.value_or(t.LocalPosition().z)));
    t.SetLocalEulerAngles(Vec3(0));
    t.SetLocalScale(Vec3(1));
}

void GlobalReset(Transform& t, std::optional<float> z) {
    t.SetPosition(Vec3(0, 0, z.value_or(t.Position().z)));
    t.SetAngle(0);
    SetGlobalScale(t, 1, 1, 1);
}

void SetGlobalScale(Transform& t, float x, float y, float z) {
    // Without a parent the divisor is 1, so local and world scale coincide.
    const Vec3 inherited = t.Parent() ? t.Parent()->WorldScale() : Vec3(1);
    t.SetLocalScale(Vec3(ScaleWithin(x, inherited.x), ScaleWithin(y, inherited.y), ScaleWithin(z, inherited.z)));
}

void FillParent(Transform& t) {
    auto* rect = t.GetComponent<RectTransform>();
    if (!rect) return;
    // Anchors at opposite corners with zero offsets make the edges coincide with the parent's.
    rect->SetAnchors(Vec2(0), Vec2(1));
    rect->SetOffsets(Vec2(0), Vec2(0));
    t.SetLocalScale(Vec3(1));
}

} // namespace yard::EngineClassesExtension
