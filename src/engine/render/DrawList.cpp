#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Transform.h"

namespace yard {
namespace {

constexpr int kNoGroup = 0;

} // namespace

/// A renderer or a group among its siblings. The members are compared in this order.
struct DrawOrder::Entry {
    /// The instance id of the group it lies in.
    int parent;
    int layerPosition;
    int order;
    float nearness;
    /// Groups follow the single renderers of their order, which keeps those in one batch.
    bool isGroup;
    int instanceId;
    Renderer* renderer;
    const SortingGroup* group;

    auto operator<=>(const Entry&) const = default;
};

namespace {

using Entry = DrawOrder::Entry;

template <class Sorted>
Entry EntryFor(const Sorted& sorted, const SortingGroup* parent, Renderer* renderer) {
    return {parent ? parent->InstanceId() : kNoGroup,
            sorted.sortingLayer.Position(),
            sorted.sortingOrder,
            -sorted.GetTransform().Position().z,
            renderer == nullptr,
            sorted.InstanceId(),
            renderer,
            parent};
}

void AppendMembers(const std::vector<Entry>& entries, int group, std::vector<SortedRenderer>& sorted) {
    for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::parent)) {
        if (entry.isGroup) {
            AppendMembers(entries, entry.instanceId, sorted);
        } else {
            sorted.push_back({entry.renderer, entry.group});
        }
    }
}

} // namespace

const SortingGroup* EnclosingGroup(const Transform* transform, const SortingGroupMap& groups) {
    for (; transform && !groups.empty(); transform = transform->Parent()) {
        if (const auto found = groups.find(transform); found != groups.end()) return found->second;
    }
    return nullptr;
}

const SortingGroup* OuterGroup(const SortingGroup& group, const SortingGroupMap& groups) {
    return EnclosingGroup(group.GetTransform().Parent(), groups);
}

DrawOrder::DrawOrder() = default;

DrawOrder::~DrawOrder() = default;

std::vector<SortedRenderer> DrawOrder::Sort(std::span<Renderer* const> renderers, const SortingGroupMap& groups) {
    std::vector<Entry>& entries = _listed;
    entries.clear();
    entries.reserve(renderers.size() + groups.size());
    // Renderers come mostly in the order they were made, so those of one item follow each other and share a parent:
    // the group above that parent is looked for once for them all.
    const Transform* lastParent = nullptr;
    const SortingGroup* lastParentGroup = nullptr;
    for (Renderer* renderer : renderers) {
        const Transform& transform = renderer->GetTransform();
        const SortingGroup* group = nullptr;
        if (const auto own = groups.empty() ? groups.end() : groups.find(&transform); own != groups.end()) {
            group = own->second;
        } else if (const Transform* parent = transform.Parent()) {
            if (parent != lastParent) {
                lastParent = parent;
                lastParentGroup = EnclosingGroup(parent, groups);
            }
            group = lastParentGroup;
        }
        entries.push_back(EntryFor(*renderer, group, renderer));
    }
    for (const auto& [transform, group] : groups) {
        entries.push_back(EntryFor(*group, OuterGroup(*group, groups), nullptr));
    }
    // The order follows from the entries alone, as no two are alike.
    if (entries == _entries) return _sorted;
    _entries = entries;
    std::sort(entries.begin(), entries.end());

    _sorted.clear();
    _sorted.reserve(renderers.size());
    AppendMembers(entries, kNoGroup, _sorted);
    return _sorted;
}

} // namespace yard
