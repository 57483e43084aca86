/*
 * Keeps instances for reuse in named pools, each split into groups by template key. Taking a unit
 * moves it from its group's idle list to the work list, or creates it; restoring finds the unit by
 * its target's address and moves it back. The lists own the units, while the address map holds
 * bare pointers, so a unit must leave that map before it leaves the lists for good. Scene objects
 * are moved between the Work and Idle anchors along with their units.
 */
#include "framework/pools/NamedPool.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/helpers/ListExtensions.h"

namespace yard::General::Pool {

void PoolUnit::Restore() {
    parentList->Restore(*this);
}

// A component stands for its whole scene object, which is what gets moved and destroyed.
SceneObject* PoolUnit::GetTargetGo() const {
    if (const auto object = target.As<SceneObject>()) return object.get();
    const auto component = target.As<Component>();
    return component ? &component->Owner() : nullptr;
}

ServiceObject UnitGroup::TakeUnit(Factory create) {
    std::shared_ptr<PoolUnit> unit = TakeIdleUnit();
    if (!unit) {
        unit = std::make_shared<PoolUnit>(create(_template));
        // Returns before any bookkeeping, so a failed creation leaves neither a mark nor a count
        // behind.
        if (!unit->target) return nullptr;
        unit->parentList = this;
        // Assigned rather than inserted, since a target destroyed elsewhere may have left a mark
        // at this address.
        _pool._unitGroupMark[unit->address] = unit.get();
        ++_pool._createdCount;
    }
    unit->state = PoolUnitStateType::Work;
    _workList.push_back(unit);
    if (SceneObject* object = unit->GetTargetGo()) object->GetTransform().SetParent(&_pool._poolManager.WorkAnchor());
    return unit->target;
}

std::shared_ptr<PoolUnit> UnitGroup::TakeIdleUnit() {
    while (!_idleList.empty()) {
        auto unit = ListExtensions::Dequeue(_idleList);
        if (unit->target) return unit;
        // Someone destroyed it while it was parked.
        Discard(*unit);
    }
    return nullptr;
}

void UnitGroup::Restore(PoolUnit& unit) {
    // Makes a second Restore harmless to the lists, and guarantees that the search below finds the
    // unit.
    if (unit.state != PoolUnitStateType::Work) return;
    const auto place = std::ranges::find(_workList, &unit, &std::shared_ptr<PoolUnit>::get);
    // Copied to the idle list before it is erased, because the work list may hold the last
    // reference to the unit.
    _idleList.push_back(*place);
    _workList.erase(place);
    unit.state = PoolUnitStateType::Idle;

    SceneObject* object = unit.GetTargetGo();
    if (!object) return;
    Transform& idleAnchor = _pool._poolManager.IdleAnchor();
    // Components reset themselves before the object goes under the inactive Idle anchor.
    if (restoreComponents) {
        for (IPoolRestorable* component : object->GetComponents<IPoolRestorable>()) component->Restore();
    }
    object->GetTransform().SetParent(&idleAnchor);
}

// Units that are out keep a pointer to this group, so the caller may erase the group only when
// this returns true.
bool UnitGroup::Clear(bool clearWorkList) {
    const auto discardAll = [this](Units& units) {
        for (; !units.empty(); units.pop_back()) Discard(*units.back());
    };
    discardAll(_idleList);
    if (clearWorkList) discardAll(_workList);
    return _workList.empty();
}

void UnitGroup::Discard(const PoolUnit& unit) {
    // The address of a target that was destroyed behind the pool's back may belong to a newer unit by now.
    const auto mark = _pool._unitGroupMark.find(unit.address);
    if (mark != _pool._unitGroupMark.end() && mark->second == &unit) _pool._unitGroupMark.erase(mark);
    Destroy(unit.GetTargetGo());
    --_pool._createdCount;
}

void Pool::SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups) {
    _restoreComponentsByDefault = value;
    if (!applyForAlreadyCreatedGroups) return;
    // Without this, groups that exist already keep their setting and only later ones get the new
    // default.
    for (auto& [key, group] : _poolCache) group.restoreComponents = value;
}

void Pool::ClearGroup(const TemplateKey& key, bool clearWorkList) {
    const auto group = _poolCache.find(key);
    if (group != _poolCache.end() && group->second.Clear(clearWorkList)) _poolCache.erase(group);
}

bool Pool::Clear(bool clearWorkList) {
    for (auto group = _poolCache.begin(); group != _poolCache.end();) {
        // Erasing gives the next iterator, as the erased one can no longer be advanced.
        group = group->second.Clear(clearWorkList) ? _poolCache.erase(group) : std::next(group);
    }
    return _poolCache.empty();
}

UnitGroup& Pool::GroupOf(const TemplateKey& key) {
    // The template and the default matter only when the key is new; an existing group is returned
    // unchanged.
    return _poolCache.try_emplace(key, *this, key.Template(), _restoreComponentsByDefault).first->second;
}

bool Pool::RestoreAt(const void* address) {
    const auto mark = _unitGroupMark.find(address);
    // A mark may outlive its target until the unit is discarded, so a destroyed target is refused
    // here.
    if (mark == _unitGroupMark.end() || !mark->second->target) return false;
    mark->second->Restore();
    return true;
}

PoolManager::PoolManager() {
    SceneObject& root = SceneObject::Create("PoolManager");
    // Pooled objects hang below this root, so a scene load does not take them along.
    Scenes::KeepAcrossLoads(root);
    _workAnchor = SceneObject::Create("Work", &root.GetTransform()).GetTransform();
    _idleAnchor = SceneObject::Create("Idle", &root.GetTransform()).GetTransform();
    _idleAnchor->Owner().SetActive(false);
}

PoolManager& PoolManager::Instance() {
    return PerRun<PoolManager>();
}

Pool& PoolManager::MakePool(const std::string& name) {
    // Map nodes stay in place, so the reference holds until ClearPool erases the pool.
    return _pools.try_emplace(name, *this).first->second;
}

Pool* PoolManager::GetPool(const std::string& name) {
    const auto pool = _pools.find(name);
    return pool == _pools.end() ? nullptr : &pool->second;
}

void PoolManager::ClearGroup(const std::string& poolName, const TemplateKey& key, bool clearWorkList) {
    if (auto* pool = GetPool(poolName)) pool->ClearGroup(key, clearWorkList);
}

void PoolManager::ClearPool(const std::string& poolName, bool clearWorkList) {
    // A pool with units still out is kept, since their groups refer to it.
    if (auto* pool = GetPool(poolName); pool && pool->Clear(clearWorkList)) _pools.erase(poolName);
}

} // namespace yard::General::Pool
