/*
 * Passes drawing calls on to the run's RenderScene, which holds the globals and the overlays,
 * while blits use a painter of their own and immediate meshes go to the current batcher.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderScene.h"

namespace yard {

Overlay::~Overlay() {
    // The scene holds plain pointers, so an overlay has to leave the list before it is gone.
    Graphics::RemoveOverlay(*this);
}

PropertyBlock& Graphics::Globals() {
    return PerRun<RenderScene>().globals;
}

void Graphics::AddOverlay(Overlay& overlay) {
    std::vector<Overlay*>& overlays = PerRun<RenderScene>().overlays;
    if (std::ranges::find(overlays, &overlay) == overlays.end()) overlays.push_back(&overlay);
}

void Graphics::RemoveOverlay(Overlay& overlay) {
    // Only looks for a scene: without one there is no list to leave.
    if (RenderScene* scene = FindPerRun<RenderScene>()) std::erase(scene->overlays, &overlay);
}

int Graphics::DrawCalls() {
    return PerRun<RenderScene>().DrawCalls();
}

Bitmap Graphics::Screenshot() {
    return PerRun<RenderScene>().Screenshot();
}

void Graphics::Blit(const Texture& source, RenderTexture& target, const Material* material) {
    Painter painter(target);
    // With a material the old contents stay, for it to blend with.
    if (!material) painter.Clear(Color::Clear());
    painter.DrawTexture(source, material);
}

void Graphics::DrawMeshNow(const Mesh& mesh, int part, const glm::mat4& matrix, const Material* material) {
    Batcher* batcher = Batcher::Current();
    if (batcher && batcher->IsInPass()) mesh.Draw(*batcher, {.material = material}, part, matrix);
}

} // namespace yard
