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

/// Puts renderers back to front, with the members of each sorting group side by side, frame after frame. What a camera
/// sees mostly keeps its order from one frame to the next: a list whose renderers come in the same order as last time,
/// each with the same place in the order, gets the last answer without being sorted again.
class DrawOrder {
public:
    DrawOrder();
    ~DrawOrder();

    std::vector<SortedRenderer> Sort(std::span<Renderer* const> renderers, const SortingGroupMap& groups);

    /// A renderer or a group, with what places it in the order.
    struct Entry;

private:
    /// This time's list, then sorted.
    std::vector<Entry> _listed;
    /// The last list that was sorted, as it came.
    std::vector<Entry> _entries;
    std::vector<SortedRenderer> _sorted;
};

} // namespace yard
