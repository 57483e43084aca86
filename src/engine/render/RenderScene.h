#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Layers.h"

namespace yard {

class Batcher;
class Camera;
class Overlay;
class RenderTexture;

/// Everything that is enabled for drawing, and the work of each frame's Draw phase. One per run.
class RenderScene final : public Object {
public:
    RenderScene();
    ~RenderScene() override;

    std::vector<Camera*> cameras;
    std::vector<Overlay*> overlays;
    std::vector<SpriteMask*> masks;
    SortingGroupMap groups;
    PropertyBlock globals;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Takes up the new layer of a listed renderer's object.
    void LayerChanged(const Renderer& renderer);

    void RenderNow(Camera& camera);
    Bitmap Screenshot();
    int DrawCalls() const { return _drawCalls; }

private:
    void RunFrame();
    /// Draws all cameras and overlays; `screen` stands in for the window unless it is null.
    /// Without a batcher it only finds what is visible and calls the hooks.
    void DrawAll(Batcher* batcher, const RenderTexture* screen);
    void DrawCamera(Camera& camera, Batcher* batcher, const RenderTexture* screen);
    void DrawOverlay(Overlay* overlay, Batcher& batcher, const RenderTexture* screen);
    std::vector<Renderer*> Cull(const Camera& camera);
    void PublishVisibility();

    /// What culling and publishing the visibility read of a renderer, side by side for all of them: the walks reach
    /// a renderer itself only when its layer is one that the camera shows. Each renderer knows its place here.
    struct CullEntry {
        Renderer* renderer;
        LayerMask layer;
        /// Whether a camera had it in view in this frame.
        bool seen;
        /// The renderer's own visibility, as last published.
        bool visible;
    };

    std::vector<CullEntry> _renderers;
    /// Where the masks of one scope are merged, when there are several.
    std::unique_ptr<RenderTexture> _maskCoverage;
    int _drawCalls = 0;
};

} // namespace yard
