#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/PropertyBlock.h"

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

    std::vector<Renderer*> _renderers;
    /// Where the masks of one scope are merged, when there are several.
    std::unique_ptr<RenderTexture> _maskCoverage;
    int _drawCalls = 0;
};

} // namespace yard
