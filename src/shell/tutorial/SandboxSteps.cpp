/*
 * Implements steps that change the sandbox or wait for something to happen in it. The changing
 * ones do their work on entry and end there, while the waiting ones stay running and end from a
 * check each frame or an event on a watched object. Steps about catalogue items share one lookup,
 * by exact id or by category. Spawn settings and subscriptions made on entry are undone on exit.
 */
#include "shell/tutorial/SandboxSteps.h"

#include <fmt/core.h>

#include "bodies/character/Character.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/physics/Rigidbody.h"
#include "shell/maps/LevelService.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/services/HoverObjectsManager.h"
#include "shell/services/SpawnService.h"
#include "shell/tutorial/StepHelpers.h"
#include "world/World.h"
#include "world/behaviours/Markers.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/IConfigs.h"

namespace yard {

namespace {

// Counted in unscaled time, so slowing the game does not delay the next scan. An item spawned just
// after a scan goes unwatched for about this long.
constexpr float kRescanSeconds = 3;

} // namespace

void Describe(EnumBuilder<HoverAction>& type) {
    type.Names({"HoverOff", "HoverOn"});
}

void AddObjectToSceneStep::Describe(TypeBuilder<AddObjectToSceneStep>& type) {
    type.Base<Step>();
    type.Field("_parentTransformName", &AddObjectToSceneStep::_parentTransformName);
    type.Field("_templateToAdd", &AddObjectToSceneStep::_templateToAdd);
    type.Field("Position", &AddObjectToSceneStep::_position);
    type.Field("_isMirrored", &AddObjectToSceneStep::_isMirrored);
    type.Inject(&AddObjectToSceneStep::Construct);
}

void AddObjectToSceneStep::Construct(SpawnService& spawnService, const SceneHierarchy& hierarchy) {
    _spawnService = &spawnService;
    _hierarchy = &hierarchy;
}

void AddObjectToSceneStep::OnEnter() {
    // The mirrored setting belongs to the shared spawn service. It is saved before the template
    // check, so OnExit restores the right value even when the step fails.
    _prevIsMirrored = _spawnService->IsMirrored();
    _spawnService->SetMirrored(_isMirrored);
    if (!_templateToAdd) return CallFailure();

    SceneObject& object =
        _spawnService->Create(*_templateToAdd, _hierarchy->GetElement(_parentTransformName).GetTransform());
    object.GetTransform().SetPosition(_position);
    Prepare(object);
    CallSuccess();
}

void AddObjectToSceneStep::OnExit() {
    _spawnService->SetMirrored(_prevIsMirrored);
}

void AddConsumableObjectStep::Describe(TypeBuilder<AddConsumableObjectStep>& type) {
    type.Base<AddObjectToSceneStep>();
}

void AddConsumableObjectStep::Prepare(SceneObject& object) const {
    SpawnService::Release(object);
}

void AddCustomObjectStep::Describe(TypeBuilder<AddCustomObjectStep>& type) {
    type.Base<AddObjectToSceneStep>();
    type.Field("_templateScale", &AddCustomObjectStep::_templateScale);
    type.Field("_templateAnglesInDegree", &AddCustomObjectStep::_templateAnglesInDegree);
}

void AddCustomObjectStep::Prepare(SceneObject& object) const {
    object.GetTransform().SetLocalEulerAngles(_templateAnglesInDegree);
    // Mirroring flips the sign of x alone: a scale of (2, 1, 1) becomes (-2, 1, 1).
    object.GetTransform().SetLocalScale(_templateScale * Vec3(IsMirrored() ? -1 : 1, 1, 1));
}

void ClearSceneStep::Describe(TypeBuilder<ClearSceneStep>& type) {
    type.Base<Step>();
    type.Inject(&ClearSceneStep::Construct);
}

void ClearSceneStep::OnEnter() {
    _levelService->ClearLevel();
    CallSuccess();
}

void CheckCharacterIsDeadStep::Describe(TypeBuilder<CheckCharacterIsDeadStep>& type) {
    type.Base<Step>();
    type.Field("_name", &CheckCharacterIsDeadStep::_name);
    type.Inject(&CheckCharacterIsDeadStep::Construct);
}

// Looks at the direct children of Humans and takes the first whose item id matches and which has a
// Character on the same object. The id is built from the Character type and _name, so a character
// lacking an ItemIdProvider is passed over.
void CheckCharacterIsDeadStep::OnEnter() {
    const std::vector<Transform*>& humans = _hierarchy->GetElement("Humans").GetTransform().Children();
    if (humans.empty()) return CallFailure("there are no characters in scene");

    const std::string id = ItemData::MakeId(ItemType::Character, _name);
    const auto found = std::ranges::find_if(humans, [&](const Transform* human) {
        const auto* provider = human->GetComponent<ItemIdProvider>();
        return provider && provider->ItemId() == id && human->GetComponent<Character>();
    });
    if (found == humans.end()) return CallFailure("there is no character with name: " + _name + " in scene");
    _character = (*found)->GetComponent<Character>();
    _character->onCharacterStateChanged += {this, &CheckCharacterIsDeadStep::OnCharacterStateChanged};
}

void CheckCharacterIsDeadStep::OnUpdate() {
    // A character that has been removed can never die; waiting for it would strand the player.
    if (!_character) CallSuccess();
}

void CheckCharacterIsDeadStep::OnCharacterStateChanged() {
    if (_character->CurrentState() == Character::CharacterState::Dead) CallSuccess();
}

void CheckCharacterIsDeadStep::OnExit() {
    // The character may have been removed, which is also a way for OnUpdate to end the step, so
    // there may be nothing to unhook.
    if (_character) _character->onCharacterStateChanged.RemoveOwner(this);
}

void ItemStep::Describe(TypeBuilder<ItemStep>& type) {
    type.Base<Step>();
    type.Field("_category", &ItemStep::_category);
    type.Field("_name", &ItemStep::_name);
    type.Field("_needConcreteObject", &ItemStep::_needConcreteObject);
    type.Inject(&ItemStep::Construct);
}

void ItemStep::Construct(const IConfigs& configs, const SceneHierarchy& hierarchy) {
    _catalogue = &configs.GetMenuItemsConfig();
    _hierarchy = &hierarchy;
}

std::string ItemStep::ItemId() const {
    return ItemData::MakeId(_category, _name);
}

// In category mode the name is not looked up and the check passes. When this returns false the
// step has already failed, so the caller just has to return.
bool ItemStep::CheckCatalogue() {
    if (!_needConcreteObject || _catalogue->GetItemData(ItemId())) return true;
    CallFailure("Can't find config for object " + ItemId());
    return false;
}

// With a concrete item the catalogue must hold the id, so CheckCatalogue has to pass before this
// is called.
SceneObject* ItemStep::FindObject() const {
    return _needConcreteObject
               ? StepHelpers::TryFindConcreteObjectInScene(*_hierarchy, Required(_catalogue->GetItemData(ItemId())))
               : StepHelpers::TryFindObjectFromCategoryInScene(*_hierarchy, *_catalogue, _category);
}

// An object with no catalogue item never matches. In category mode _name is ignored.
bool ItemStep::Matches(const SceneObject& object) const {
    const ItemData* item = StepHelpers::ItemOf(object, *_catalogue);
    return item && (_needConcreteObject ? item->id == ItemId() : item->itemType == _category);
}

void CheckObjectCreatedStep::Describe(TypeBuilder<CheckObjectCreatedStep>& type) {
    type.Base<ItemStep>();
}

void CheckObjectCreatedStep::OnUpdate() {
    // A character's bodies are its limbs, below its root.
    const SceneObject* object = FindObject();
    // A missing object and one whose body is not simulated yet both mean waiting another frame.
    const Rigidbody* body = object ? object->GetComponentInChildren<Rigidbody>() : nullptr;
    if (body && body->Simulated()) CallSuccess();
}

void CheckItemActivatedStep::Describe(TypeBuilder<CheckItemActivatedStep>& type) {
    type.Base<ItemStep>();
}

void CheckItemActivatedStep::OnEnter() {
    Scan();
    // CheckCatalogue is not called here; an id unknown to the catalogue matches nothing and ends
    // in this failure.
    if (_emittersInScene.empty()) CallFailure("No objects in scene");
}

void CheckItemActivatedStep::OnUpdate() {
    // _cooldown starts at 0, so the first update takes it below zero and the second scans again.
    // After that, with updates of 0.5 s, 3 falls to -0.5 in seven updates and the eighth scans.
    if (_cooldown >= 0) {
        _cooldown -= Time::UnscaledDelta();
    } else {
        _cooldown = kRescanSeconds;
        Scan();
    }
}

void CheckItemActivatedStep::Scan() {
    // Drops items that are gone before adding new matches. The list doubles as the record of what
    // is subscribed: skipping listed items keeps each to one handler.
    std::erase(_emittersInScene, nullptr);
    for (PhysicalBeh* physical : World::main->PhysicalObjectsInWorld()) {
        if (!physical || !Matches(physical->Owner())) continue;
        if (std::find(_emittersInScene.begin(), _emittersInScene.end(), physical) != _emittersInScene.end()) continue;
        _emittersInScene.emplace_back(physical);
        physical->OnSingleUse() += {this, [this](const auto&) { CallSuccess(); }};
    }
}

void CheckItemActivatedStep::OnExit() {
    // Empties the list while taking it; entries whose item is gone by now are skipped.
    for (PhysicalBeh* physical : std::exchange(_emittersInScene, {})) {
        if (physical) physical->OnSingleUse().RemoveOwner(this);
    }
}

void HoverObjectStep::Describe(TypeBuilder<HoverObjectStep>& type) {
    type.Base<ItemStep>();
    type.Field("Action", &HoverObjectStep::_action);
    type.Inject(&HoverObjectStep::Construct);
}

bool HoverObjectStep::TryFoundObjectConfig(std::string_view itemId, const ItemData*& config) const {
    return Catalogue().TryGetItemData(itemId, config);
}

void HoverObjectStep::OnEnter() {
    if (!CheckCatalogue()) return;
    SceneObject* object = FindObject();
    if (!object) {
        return CallFailure(_needConcreteObject
                               ? "Can't find object " + ItemId() + " in scene"
                               : fmt::format("Can't find any object from {0} category in scene", EnumName(_category)));
    }
    if (_action == HoverAction::HoverOn) {
        _hovers->HoverOn(*object);
    } else {
        // ClearHovers takes no object, so in category mode the removal is not limited to the one
        // found. A matching object must still be in the scene, or the step has failed above.
        _needConcreteObject ? _hovers->HoverOff(*object) : _hovers->ClearHovers();
    }
    CallSuccess();
}

} // namespace yard
