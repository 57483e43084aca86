/*
 * Keeps a renderer's entry in the run's `RenderScene` in step with enabling, layer changes and
 * dormancy, and describes its fields for reflection. `_inList` guards each `Add` and `Remove` so
 * that they alternate, as the scene finds the entry by the index it stored on adding.
 */
#include "engine/render/Renderer.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Batch.h"
#include "engine/render/RenderScene.h"

namespace yard {

void Describe(EnumBuilder<MaskInteraction>& type) {
    type.Names({"None", "Inside", "Outside"});
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("material", &Renderer::material);
    type.Field("properties", &Renderer::properties);
    type.Field("sortingLayer", &Renderer::sortingLayer);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("maskInteraction", &Renderer::maskInteraction);
    type.Property("IsVisible", &Renderer::IsVisible);
    type.Property("WorldBounds", &Renderer::WorldBounds);
}

Material& Renderer::OwnMaterial() {
    // A material assigned since the last call differs from `_ownMaterial` and is cloned anew; null
    // gets a fresh one.
    if (!material || material != _ownMaterial) {
        material = _ownMaterial = material ? material->Clone() : std::make_shared<Material>();
    }
    return *material;
}

void Renderer::OnEnable() {
    _dormant = false;
    if (!std::exchange(_inList, true)) PerRun<RenderScene>().Add(*this);
}

void Renderer::OnDisable() {
    if (std::exchange(_inList, false)) PerRun<RenderScene>().Remove(*this);
    SetVisible(false);
}

void Renderer::OnLayerChanged() {
    if (_inList) PerRun<RenderScene>().LayerChanged(*this);
}

void Renderer::SetDormant(bool dormant) {
    _dormant = dormant;
    // While inactive, only the flag changes, and `OnEnable` clears it again.
    if (!IsActiveAndEnabled() || _inList == !dormant) return;
    _inList = !dormant;
    if (dormant) {
        PerRun<RenderScene>().Remove(*this);
        // This must follow `Remove`, which writes the entry's seen flag into `_seen`.
        _seen = false;
        SetVisible(false);
    } else {
        PerRun<RenderScene>().Add(*this);
    }
}

Paint Renderer::BasePaint() const {
    return {.material = material.get(), .properties = &properties};
}

void Renderer::SetVisible(bool visible) {
    // The new value is stored before the event, so handlers already read it from `IsVisible`.
    if (std::exchange(_visible, visible) != visible) visibilityChanged(visible);
}

} // namespace yard
