#include "engine/render/RenderScene.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MaskSelector.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace yard {
namespace {

/// What telling an object of its drawing reads of it: its flags, its lists of handlers and its components.
constexpr std::size_t kObjectBytes = 128;

View ScreenView(const RenderTexture* screen) {
    return {screen, {0, 0, Screen::Width(), Screen::Height()}, Affine()};
}

Color ClearColor(const Camera& camera) {
    const Color color = camera.backgroundColor;
    return camera.targetTexture ? color.WithAlpha(1) * color.a : color.WithAlpha(1);
}

void DrawRenderer(Renderer& renderer, Batcher& batcher) {
    try {
        renderer.Draw(batcher);
    } catch (const std::exception& error) {
        Log::Exception(error, renderer.Owner().Path());
    }
}

} // namespace

RenderScene::RenderScene() {
    Engine::On(Phase::Draw) += {this, &RenderScene::RunFrame};
}

RenderScene::~RenderScene() = default;

void RenderScene::Add(Renderer& renderer) {
    renderer._listIndex = _renderers.size();
    _renderers.push_back({&renderer, LayerMask::Of(renderer.Owner().Layer()), renderer._seen, renderer._visible});
}

void RenderScene::Remove(Renderer& renderer) {
    // It keeps whether it was seen, as it may come back before the frame's visibility is published.
    renderer._seen = _renderers[renderer._listIndex].seen;
    const CullEntry last = _renderers.back();
    last.renderer->_listIndex = renderer._listIndex;
    _renderers[renderer._listIndex] = last;
    _renderers.pop_back();
}

void RenderScene::LayerChanged(const Renderer& renderer) {
    _renderers[renderer._listIndex].layer = LayerMask::Of(renderer.Owner().Layer());
}

void RenderScene::RunFrame() {
    Batcher* batcher = Display::DrawsThisFrame() ? Batcher::Current() : nullptr;
    if (batcher) batcher->BeginFrame(/*hurried=*/!Engine::Config().simulated);
    DrawAll(batcher, Display::OffscreenTarget());
    PublishVisibility();
    Display::Present();
}

Bitmap RenderScene::Screenshot() {
    Batcher* batcher = Batcher::Current();
    if (!batcher) return Bitmap(Screen::Width(), Screen::Height(), Color::Black());
    const RenderTexture picture(Screen::Width(), Screen::Height());
    batcher->BeginFrame(/*hurried=*/false);
    DrawAll(batcher, &picture);
    return picture.ReadPixels();
}

void RenderScene::RenderNow(Camera& camera) {
    Batcher* batcher = Batcher::Current();
    if (batcher && !batcher->IsInPass()) batcher->BeginFrame(/*hurried=*/false);
    DrawCamera(camera, batcher, nullptr);
}

void RenderScene::DrawAll(Batcher* batcher, const RenderTexture* screen) {
    static const PropertyId kTime("_Time");
    globals.SetFloat(kTime, Time::SinceLevelLoad());

    const std::vector<Camera*> sortedCameras = Camera::All();
    const bool cameraClears =
        std::ranges::any_of(sortedCameras, [](const Camera* each) { return each->clears && !each->targetTexture; });
    if (batcher && !cameraClears) {
        const Batcher::ScopedPass pass(*batcher, ScreenView(screen));
        batcher->Clear(Color::Black());
    }

    std::vector<std::pair<float, Overlay*>> sortedOverlays;
    if (batcher) {
        for (Overlay* overlay : overlays) sortedOverlays.emplace_back(overlay->OverlayDepth(), overlay);
        std::ranges::stable_sort(sortedOverlays, {}, [](const auto& entry) { return entry.first; });
    }
    auto overlay = sortedOverlays.begin();
    for (Camera* camera : sortedCameras) {
        for (; overlay != sortedOverlays.end() && overlay->first < camera->depth; ++overlay) {
            DrawOverlay(overlay->second, *batcher, screen);
        }
        DrawCamera(*camera, batcher, screen);
    }
    for (; overlay != sortedOverlays.end(); ++overlay) DrawOverlay(overlay->second, *batcher, screen);
    if (batcher) _drawCalls = batcher->DrawCalls();
}

void RenderScene::DrawOverlay(Overlay* overlay, Batcher& batcher, const RenderTexture* screen) {
    // A hook may have destroyed it since the frame began.
    if (std::ranges::find(overlays, overlay) == overlays.end()) return;
    const Batcher::ScopedPass pass(batcher, ScreenView(screen));
    Guarded([&] { overlay->DrawOverlay(batcher); });
}

std::vector<Renderer*> RenderScene::Cull(const Camera& camera) {
    // A camera that shows no layer (one that only clears behind the interface) sees nothing: there is no need to
    // look at every renderer to find that out.
    const LayerMask shownLayers = camera.cullingMask;
    if (shownLayers == LayerMask{}) return {};
    const Box shown = camera.VisibleBox();
    std::vector<Renderer*> visible;
    for (std::size_t i = 0, count = _renderers.size(); i < count; ++i) {
        // A renderer (most are sprites) and its transform lie apart on the heap: they are asked for ahead in two hops,
        // as reaching the transform needs the renderer first.
        if (i + 2 * kPrefetchDistance < count) {
            const CullEntry& later = _renderers[i + 2 * kPrefetchDistance];
            if ((later.layer & shownLayers) != LayerMask{}) Prefetch(later.renderer, sizeof(SpriteRenderer));
        }
        if (i + kPrefetchDistance < count) {
            const CullEntry& next = _renderers[i + kPrefetchDistance];
            if ((next.layer & shownLayers) != LayerMask{}) Prefetch(&next.renderer->GetTransform(), sizeof(Transform));
        }
        CullEntry& entry = _renderers[i];
        if ((entry.layer & shownLayers) == LayerMask{} || !shown.Intersects(entry.renderer->WorldBounds())) continue;
        entry.seen = true;
        visible.push_back(entry.renderer);
    }
    return visible;
}

void RenderScene::DrawCamera(Camera& camera, Batcher* batcher, const RenderTexture* screen) {
    std::vector<Renderer*> visible = Cull(camera);
    for (std::size_t i = 0, count = visible.size(); i < count; ++i) {
        // Telling an object reads its first two lines, its list of components and those that hear of it, which lie
        // apart: each is asked for a hop ahead of the next, once what leads to it has come.
        if (i + 3 * kPrefetchDistance < count) Prefetch(&visible[i + 3 * kPrefetchDistance]->Owner(), kObjectBytes);
        if (i + 2 * kPrefetchDistance < count) {
            const auto& components = visible[i + 2 * kPrefetchDistance]->Owner().Components();
            Prefetch(components.data(), components.size() * sizeof(components[0]));
        }
        if (i + kPrefetchDistance < count) visible[i + kPrefetchDistance]->Owner().PrefetchDrawHandlers();
        visible[i]->Owner().Notify(Hook::WillDraw);
    }
    if (!batcher) return camera.rendered();
    std::erase_if(visible, [](const Renderer* renderer) { return !renderer->IsActiveAndEnabled(); });

    const std::shared_ptr<RenderTexture> target = camera.targetTexture;
    const Vec2i size(camera.PixelSize());
    const Batcher::ScopedPass pass(*batcher,
                                   {target ? target.get() : screen, {0, 0, size.x, size.y}, camera.WorldToPixels()});
    if (camera.clears) batcher->Clear(ClearColor(camera));

    MaskSelector maskSelector(*batcher, masks, groups, _maskCoverage);
    const std::vector<SortedRenderer> sorted = camera._drawOrder.Sort(visible, groups);
    for (std::size_t i = 0, count = sorted.size(); i < count; ++i) {
        // Each renderer is read whole as it draws (most are sprites), then its transform and its shader values; those
        // are asked for a hop later, as reaching them needs the renderer first.
        if (i + 2 * kPrefetchDistance < count)
            Prefetch(sorted[i + 2 * kPrefetchDistance].renderer, sizeof(SpriteRenderer));
        if (i + kPrefetchDistance < count) {
            const Renderer& next = *sorted[i + kPrefetchDistance].renderer;
            Prefetch(&next.GetTransform(), sizeof(Transform));
            Prefetch(next.properties.Storage(), next.properties.StorageBytes());
        }
        const auto& [renderer, group] = sorted[i];
        batcher->ResetState();
        if (maskSelector.Apply(*renderer, group)) DrawRenderer(*renderer, *batcher);
    }
    batcher->ResetState();
    camera.rendered();
}

void RenderScene::PublishVisibility() {
    // Handlers may enable and disable renderers.
    std::vector<Renderer*> changed;
    for (CullEntry& entry : _renderers) {
        if (std::exchange(entry.seen, false) != entry.visible) changed.push_back(entry.renderer);
    }
    for (Renderer* renderer : changed) {
        if (!renderer->IsActiveAndEnabled()) continue;
        renderer->SetVisible(!renderer->_visible);
        if (renderer->_inList) _renderers[renderer->_listIndex].visible = renderer->_visible;
    }
}

} // namespace yard
