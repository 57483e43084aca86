#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Delegate.h"
#include "engine/core/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace yard {

/// Shows the plane around its object, turned with it, on the screen or in a texture. Nothing is clipped by depth.
class Camera final : public Component {
public:
    /// Half the height that it shows, in world units.
    float orthographicSize = 5;
    /// Otherwise it shows what `fieldOfView` (degrees, vertical) takes in of the plane z = 0 from the camera's z.
    bool orthographic = true;
    float fieldOfView = 60;
    LayerMask cullingMask = LayerMask::All();
    /// Cameras draw in rising order of depth.
    float depth = 0;
    /// Otherwise it draws over what is there.
    bool clears = true;
    Color backgroundColor = Color::Black();
    /// Null is the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// After it has drawn, while `Graphics::DrawMeshNow` still reaches its picture.
    Event<> rendered;

    static void Describe(TypeBuilder<Camera>& type);

    /// The enabled camera tagged "MainCamera", else the one that draws to the screen first. May be null.
    static Camera* Main();
    /// The enabled cameras in the order they draw.
    static std::vector<Camera*> All();

    /// Of its target.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// The box around all that it shows.
    Box VisibleBox() const;

    /// Screen points are pixels from the bottom left of its target; viewport points run from 0 to 1.
    Affine WorldToPixels() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToPixels().MapPoint(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const { return WorldToScreenPoint(world) / PixelSize(); }
    Vec2 ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(viewport * PixelSize()); }

    /// Draws into `targetTexture` now, enabled or not. Without one it does nothing.
    void Render();
    /// Draws a picture of that size now. It is the background colour when the display does not draw.
    Bitmap Capture(int width, int height);

private:
    friend class RenderScene;

    void OnEnable() override;
    void OnDisable() override;
    float UnitsPerPixel() const;

    DrawOrder _drawOrder;
};

} // namespace yard
