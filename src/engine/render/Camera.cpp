/*
 * Keeps the enabled cameras in the run's RenderScene and maps between world units and the pixels
 * of a camera's target. The mappings all rest on UnitsPerPixel and PixelSize, so they follow the
 * target texture or screen of the moment. Capture uses this by swapping in a temporary target,
 * drawing, and putting the usual one back.
 */
#include "engine/render/Camera.h"

#include "engine/assets/ContentNames.h"
#include "engine/core/PerRun.h"
#include "engine/render/Display.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

// Keeps UnitsPerPixel above zero, since WorldToPixels divides by it.
constexpr float kSmallestHalfHeight = 1e-4f;
// At 180 degrees the half angle would reach 90, where the tangent has no finite value.
constexpr float kWidestFieldOfView = 179;

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("depth", &Camera::depth);
    type.Field("clears", &Camera::clears);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("targetTexture", &Camera::targetTexture);
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : PerRun<RenderScene>().cameras) {
        // The tag wins at once, even for a camera that draws into a texture.
        if (camera->Owner().HasTag(EngineNames::kMainCameraTag)) return camera;
        // The strict comparison lets the camera enabled first win a tie in depth, which matches
        // the stable sort in All.
        if (!camera->targetTexture && (!first || camera->depth < first->depth)) first = camera;
    }
    return first;
}

std::vector<Camera*> Camera::All() {
    // Sorting a copy leaves the scene's own list in the order of enabling.
    std::vector<Camera*> cameras = PerRun<RenderScene>().cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::OnEnable() {
    PerRun<RenderScene>().cameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds raw pointers, so a camera must leave it before it is destroyed.
    std::erase(PerRun<RenderScene>().cameras, this);
}

Vec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return PixelSize().x / PixelSize().y;
}

float Camera::UnitsPerPixel() const {
    const float halfAngle = Clamp(fieldOfView, 0, kWidestFieldOfView) / 2 * kDegToRad;
    const float halfHeight = orthographic ? orthographicSize : GetTransform().Position().z * std::tan(halfAngle);
    // An orthographic size of 5 on 720 pixels gives 10 / 720, about 0.014 units. The absolute
    // value allows a camera at negative z.
    return 2 * std::max(kSmallestHalfHeight, std::abs(halfHeight)) / PixelSize().y;
}

Box Camera::VisibleBox() const {
    const Affine fromCenter = Affine::From(GetTransform().Position(), GetTransform().Angle(), Vec2(UnitsPerPixel()));
    return fromCenter.MapBox({{}, PixelSize() / 2.0f});
}

Affine Camera::WorldToPixels() const {
    Affine toPixels = Affine::From({}, -GetTransform().Angle(), Vec2(1 / UnitsPerPixel()));
    // Chosen so that the camera's own position lands in the middle of the target.
    toPixels.origin = PixelSize() / 2.0f - toPixels.MapVector(GetTransform().Position());
    return toPixels;
}

// The inverse of WorldToPixels: it takes the offset from the centre, scales it to world units and
// turns it with the camera.
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec2 fromCenter = (screen - PixelSize() / 2.0f) * UnitsPerPixel();
    return Vec2(GetTransform().Position()) + GetTransform().TransformDirection(fromCenter);
}

void Camera::Render() {
    if (targetTexture) PerRun<RenderScene>().RenderNow(*this);
}

Bitmap Camera::Capture(int width, int height) {
    const auto picture = std::make_shared<RenderTexture>(width, height);
    // Render does nothing without a target. While this one is set, PixelSize and Aspect are those
    // of the picture, not of the screen.
    const auto usualTarget = std::exchange(targetTexture, picture);
    Guarded([&] { Render(); }, Owner().Path());
    targetTexture = usualTarget;
    return Display::Draws() ? picture->ReadPixels() : Bitmap(width, height, backgroundColor);
}

} // namespace yard
