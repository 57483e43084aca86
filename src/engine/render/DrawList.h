#pragma once

#include <span>
#include <unordered_map>
#include <vector>

namespace yard {

class Renderer;
class SortingGroup;
class SpriteMask;
class Transform;

/// The enabled sorting groups by their objects.
using SortingGroupMap = std::unordered_map<const Transform*, const SortingGroup*>;

/// The nearest group on or above a transform; null for none, and for a null transform.
const SortingGroup* EnclosingGroup(const Transform* transform, const SortingGroupMap& groups);
/// The group that a group lies in.
const SortingGroup* OuterGroup(const SortingGroup& group, const SortingGroupMap& groups);

/// One renderer of a sorted list, with the nearest group on or above it.
struct SortedRenderer {
    Renderer* renderer;
    const SortingGroup* group;
};

/// Back to front, with the members of each sorting group side by side.
std::vector<SortedRenderer> SortForDrawing(std::span<Renderer* const> renderers, const SortingGroupMap& groups);

} // namespace yard
