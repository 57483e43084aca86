#pragma once

#include "catalogue/CatalogueEnums.h"
#include "engine/core/Math.h"
#include "shell/steps/Step.h"

namespace yard {

class Character;
class HoverObjectsManager;
class IConfigs;
class ItemData;
class LevelService;
class MenuItemsConfig;
class PhysicalBeh;
class SceneHierarchy;
class SceneObject;
class SpawnService;

// The steps that act on the sandbox or watch it.

enum class HoverAction { HoverOff, HoverOn };
void Describe(EnumBuilder<HoverAction>& type);

/// Spawns a template under a scene element.
class AddObjectToSceneStep : public Step {
public:
    static void Describe(TypeBuilder<AddObjectToSceneStep>& type);
    void Construct(SpawnService& spawnService, const SceneHierarchy& hierarchy);

protected:
    bool IsMirrored() const { return _isMirrored; }

private:
    /// Finishes setting up the object, which has been put in its place.
    virtual void Prepare(SceneObject& object) const = 0;
    void OnEnter() final;
    void OnExit() final;

    std::string _parentTransformName;
    Ref<SceneObject> _templateToAdd;
    Vec3 _position;
    bool _isMirrored = false;
    bool _prevIsMirrored = false;
    SpawnService* _spawnService = nullptr;
    const SceneHierarchy* _hierarchy = nullptr;
};

/// Adds a character, awake, at no cost in lives.
class AddConsumableObjectStep final : public AddObjectToSceneStep {
public:
    static void Describe(TypeBuilder<AddConsumableObjectStep>& type);

private:
    void Prepare(SceneObject& object) const override;
};

/// Adds an object, turned and scaled.
class AddCustomObjectStep final : public AddObjectToSceneStep {
public:
    static void Describe(TypeBuilder<AddCustomObjectStep>& type);

private:
    void Prepare(SceneObject& object) const override;

    Vec3 _templateScale{1, 1, 1};
    Vec3 _templateAnglesInDegree;
};

class ClearSceneStep final : public Step {
public:
    static void Describe(TypeBuilder<ClearSceneStep>& type);
    void Construct(LevelService& levelService) { _levelService = &levelService; }

private:
    void OnEnter() override;

    LevelService* _levelService = nullptr;
};

/// Waits for a character that is in the scene now to die. One that is dead already does not end it.
class CheckCharacterIsDeadStep final : public Step {
public:
    static void Describe(TypeBuilder<CheckCharacterIsDeadStep>& type);
    void Construct(const SceneHierarchy& hierarchy) { _hierarchy = &hierarchy; }

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnCharacterStateChanged();

    std::string _name;
    const SceneHierarchy* _hierarchy = nullptr;
    Ref<Character> _character;
};

/// A step about any item of a category, or about one catalogue item of it.
class ItemStep : public Step {
public:
    static void Describe(TypeBuilder<ItemStep>& type);
    void Construct(const IConfigs& configs, const SceneHierarchy& hierarchy);

protected:
    /// Fails the step, and is false, if it names an item that the catalogue lacks.
    bool CheckCatalogue();
    SceneObject* FindObject() const;
    bool Matches(const SceneObject& object) const;
    std::string ItemId() const;
    const MenuItemsConfig& Catalogue() const { return Required(_catalogue); }

    ItemType _category = ItemType::None;
    bool _needConcreteObject = false;

private:
    std::string _name;
    const MenuItemsConfig* _catalogue = nullptr;
    const SceneHierarchy* _hierarchy = nullptr;
};

/// Waits until the player has spawned the item and let go of it.
class CheckObjectCreatedStep final : public ItemStep {
public:
    static void Describe(TypeBuilder<CheckObjectCreatedStep>& type);

private:
    void OnEnter() override { CheckCatalogue(); }
    void OnUpdate() override;
};

/// Waits until such an item is used. There must be one when it starts; later ones are noticed within seconds.
class CheckItemActivatedStep final : public ItemStep {
public:
    static void Describe(TypeBuilder<CheckItemActivatedStep>& type);

private:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void Scan();

    std::vector<Ref<PhysicalBeh>> _emittersInScene;
    float _cooldown = 0;
};

/// Points an arrow at the item, or takes the arrow away.
class HoverObjectStep final : public ItemStep {
public:
    static void Describe(TypeBuilder<HoverObjectStep>& type);
    void Construct(HoverObjectsManager& hovers) { _hovers = &hovers; }

    /// Looks the id up in the catalogue's tabs; false, with no item, if none holds it.
    bool TryFoundObjectConfig(std::string_view itemId, const ItemData*& config) const;

private:
    void OnEnter() override;

    HoverAction _action = HoverAction::HoverOff;
    HoverObjectsManager* _hovers = nullptr;
};

} // namespace yard
