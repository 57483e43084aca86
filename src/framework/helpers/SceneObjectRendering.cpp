/*
 * Assigns sorting layers through an object's hierarchy, and draws its meshes at once at a chosen
 * pose without moving the object. Render gathers the mesh renderers into a list kept per run,
 * works out one matrix for each and hands it to DrawPart, which draws the mesh part by part. A
 * shader put into the reference that ReplaceShader returns takes the place of the materials' own
 * shaders in these draws, until that reference is set to null again.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/PerRun.h"
#include "engine/core/Subscription.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Canvas.h"
#include "framework/helpers/SceneObjectExtension.h"

namespace yard::SceneObjectExtension {
namespace {

struct RenderState {
    std::shared_ptr<Shader> replaceShader;
    /// Scratch, refilled by every Render.
    std::vector<MeshRenderer*> parts;
};

// Scale acts first, then the turn about z in degrees, then the move. With scale 2, angle 90 and
// position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0), then (5, 2, 0).
glm::mat4 Pose(Vec3 position, float angle, Vec3 scale) {
    return glm::scale(glm::rotate(glm::translate(glm::mat4(1), position), angle * kDegToRad, Vec3(0, 0, 1)), scale);
}

void DrawPart(const MeshRenderer& part, const glm::mat4& matrix) {
    for (std::size_t i = 0; i < part.mesh->parts.size(); ++i) {
        // A mesh part without a filled slot of its own in `materials` falls back to the renderer's
        // single material.
        Material* material =
            i < part.materials.size() && part.materials[i] ? part.materials[i].get() : part.material.get();
        if (!material) continue;
        // `own` must be captured before the swap below, or the replacement itself would be put
        // back.
        const Subscription restoreShader([material, own = material->shader] { material->shader = own; });
        if (ReplaceShader()) material->shader = ReplaceShader();
        Graphics::DrawMeshNow(*part.mesh, static_cast<int>(i), matrix, material);
    }
}

} // namespace

void SetSortingLayerRecursively(SceneObject& object, SortingLayer layer, std::optional<int> order) {
    object.Walk(true, [&](SceneObject& visited) {
        if (auto* renderer = visited.GetComponent<Renderer>()) {
            renderer->sortingLayer = layer;
            // Without an order, each renderer keeps the one it has.
            renderer->sortingOrder = order.value_or(renderer->sortingOrder);
        }
        if (auto* canvas = visited.GetComponent<Canvas>()) {
            canvas->sortingLayer = layer;
            canvas->sortingOrder = order.value_or(canvas->sortingOrder);
        }
        return true;
    });
}

std::shared_ptr<Shader>& ReplaceShader() {
    return PerRun<RenderState>().replaceShader;
}

void Render(const SceneObject& object, Vec3 position, float angle, Vec3 scale) {
    std::vector<MeshRenderer*>& parts = PerRun<RenderState>().parts;
    parts.clear();
    FindComponentsInChildren(object, parts);
    for (const MeshRenderer* part : parts) {
        if (!part->mesh) continue;
        const Transform& transform = part->GetTransform();
        // The object's current place cancels out: with the object at (1, 0, 0) and a part at (3,
        // 0, 0), drawing at (10, 0, 0) puts the part at (12, 0, 0).
        const Vec3 offset = transform.Position() - object.GetTransform().Position();
        DrawPart(*part, Pose(position + offset, angle + transform.Angle(), scale * transform.WorldScale()));
    }
}

} // namespace yard::SceneObjectExtension
