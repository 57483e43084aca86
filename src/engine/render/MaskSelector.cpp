/*
 * Picks the mask for each renderer of a pass. Masks are first sorted by their enclosing group; a
 * renderer then takes the nearest scope that has any, going outward from its own group, and the
 * masks of that scope that are in view are combined and handed to the batcher. The last group,
 * scope and mask are remembered, so neighbours in one scope share the work.
 */
#include "engine/render/MaskSelector.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace yard {
namespace {

constexpr float kLowestCutoff = 0.01f;

} // namespace

MaskSelector::MaskSelector(Batcher& batcher, std::span<SpriteMask* const> masks, const SortingGroupMap& groups,
                           std::unique_ptr<RenderTexture>& coverage)
    : _batcher(batcher), _groups(groups), _coverage(coverage) {
    for (const SpriteMask* mask : masks) _scopes[EnclosingGroup(&mask->GetTransform(), groups)].push_back(mask);
}

bool MaskSelector::Apply(const Renderer& renderer, const SortingGroup* group) {
    if (renderer.maskInteraction == MaskInteraction::None) return true;
    const Scope& scope = ScopeOf(group);
    // Scopes are told apart by address, and the mask is combined anew only when that changes.
    if (std::exchange(_currentScope, &scope) != &scope) _currentMask = Combine(scope);

    const bool showsOutside = renderer.maskInteraction == MaskInteraction::Outside;
    // With no mask in view there is no inside, so only a renderer that shows outside can be seen.
    if (!_currentMask) return showsOutside;
    _currentMask->showsOutside = showsOutside;
    _batcher.SetMask(_currentMask);
    return true;
}

const MaskSelector::Scope& MaskSelector::ScopeOf(const SortingGroup* group) {
    // Null is a valid group, so the scope is tested too; otherwise a first renderer in no group
    // would match and dereference null.
    if (_lastGroupScope && group == _lastGroup) return *_lastGroupScope;
    _lastGroup = group;
    while (group && !_scopes.contains(group)) group = OuterGroup(*group, _groups);
    // The map's entries stay where they are as others are added.
    _lastGroupScope = &_scopes[group];
    return *_lastGroupScope;
}

// Takes the scope by value, as masks out of view are erased from it.
std::optional<Mask> MaskSelector::Combine(Scope scope) {
    const Rect visible = _batcher.VisibleRect();
    const Box shown = Box::FromMinMax(visible.Min(), visible.Max());
    std::erase_if(scope, [&](const SpriteMask* mask) {
        const Affine& toWorld = mask->GetTransform().LocalToWorld();
        return !mask->sprite || toWorld.Determinant() == 0 ||
               !shown.Intersects(toWorld.MapBox(mask->sprite->LocalBounds()));
    });
    if (scope.empty()) return std::nullopt;

    const SpriteMask& first = *scope.front();
    Mask mask = scope.size() == 1 ? _batcher.MaskOf(*first.sprite, first.GetTransform().LocalToWorld()) : Merge(scope);
    // The first mask left in view sets the cutoff for all; 0 is raised to 0.01.
    mask.cutoff = std::max(first.alphaCutoff, kLowestCutoff);
    return mask;
}

Mask MaskSelector::Merge(const Scope& scope) {
    View view = _batcher.CurrentView();
    const Vec2 size(view.viewport.width, view.viewport.height);
    // The caller owns the texture, which is kept until the view's size changes.
    if (!_coverage || _coverage->Size() != size) {
        _coverage = std::make_unique<RenderTexture>(view.viewport.width, view.viewport.height);
    }
    view.target = _coverage.get();

    const Batcher::ScopedPass pass(_batcher, view);
    _batcher.Clear(Color::Clear());
    for (const SpriteMask* mask : scope) {
        _batcher.SetTransform(mask->GetTransform().LocalToWorld());
        _batcher.DrawRect({.sprite = mask->sprite.get()}, mask->sprite->LocalRect(), Color::White());
    }
    // Scales pixels to fractions of the view: 50 of 200 becomes 0.25.
    return {.texture = &_coverage->Uploaded(), .toShape = Affine::From({}, 0, 1.0f / size) * view.toPixels};
}

} // namespace yard
