#pragma once

#include <memory>
#include <optional>

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"

namespace yard {

/// Gives each renderer of one camera's pass the mask of its scope.
///
/// A lone mask is sampled straight from the atlas, with its place as vertex data, so that the decals of a crowd
/// still share a draw call. Several masks in one scope are first merged in a texture the size of the view.
class MaskSelector {
public:
    MaskSelector(Batcher& batcher, std::span<SpriteMask* const> masks, const SortingGroupMap& groups,
                 std::unique_ptr<RenderTexture>& coverage);

    /// False when nothing of the renderer can show. `group` is the nearest sorting group on or above it.
    bool Apply(const Renderer& renderer, const SortingGroup* group);

private:
    using Scope = std::vector<const SpriteMask*>;

    const Scope& ScopeOf(const SortingGroup* group);
    std::optional<Mask> Combine(Scope scope);
    Mask Merge(const Scope& scope);

    Batcher& _batcher;
    const SortingGroupMap& _groups;
    std::unique_ptr<RenderTexture>& _coverage;
    /// Masks in no group are under null.
    std::unordered_map<const SortingGroup*, Scope> _scopes;
    /// Renderers come group by group, so the scope of the last group is asked for again and again.
    const SortingGroup* _lastGroup = nullptr;
    const Scope* _lastGroupScope = nullptr;
    const Scope* _currentScope = nullptr;
    std::optional<Mask> _currentMask;
};

} // namespace yard
