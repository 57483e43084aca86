/*
 * Enters the group in the run's RenderScene under its transform when it is enabled, and takes it
 * out when it is disabled.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderScene.h"

namespace yard {

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
    type.Field("sortingLayer", &SortingGroup::sortingLayer);
    type.Field("sortingOrder", &SortingGroup::sortingOrder);
}

void SortingGroup::OnEnable() {
    PerRun<RenderScene>().groups.emplace(&GetTransform(), this);
}

void SortingGroup::OnDisable() {
    auto& groups = PerRun<RenderScene>().groups;
    const auto entry = groups.find(&GetTransform());
    // Disabling one group must not remove an entry that another holds for the same transform.
    if (entry != groups.end() && entry->second == this) groups.erase(entry);
}

} // namespace yard
