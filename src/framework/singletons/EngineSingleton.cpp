/*
 * Keeps one record per singleton class for the run, holding its instance and a count of live
 * components. Components report their creation and destruction through Register and Release, while
 * GetSingleton returns the instance or makes one under a shared root object.
 */
#include "framework/singletons/EngineSingleton.h"

#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"
#include "framework/logging/CustomDebug.h"

namespace yard {
namespace {

constexpr char kAutoCreateRootName[] = "AutoSingletons";

struct Singletons {
    std::unordered_map<const TypeInfo*, EngineSingleton> byType;
    Ref<Transform> autoCreateRoot;
};

} // namespace

EngineSingleton& EngineSingleton::Of(const TypeInfo& type) {
    // The record is built only on the first request for a type; map growth does not move it, so
    // references to it stay valid.
    return PerRun<Singletons>().byType.try_emplace(&type, type).first->second;
}

Transform& EngineSingleton::AutocreateRoot() {
    Ref<Transform>& root = PerRun<Singletons>().autoCreateRoot;
    if (root) return *root;

    // An existing object of that name is adopted before a new one is made.
    SceneObject* object = Scenes::FindObject(kAutoCreateRootName);
    if (!object) {
        object = &SceneObject::Create(kAutoCreateRootName);
        Scenes::KeepAcrossLoads(*object);
    }
    root = object->GetTransform();
    return *root;
}

Component* EngineSingleton::GetSingleton(bool autoCreate) {
    if (_instance || !autoCreate || _destroySingletonCalled) return _instance;

    _instance = SceneObject::Create(_type.name, &AutocreateRoot()).AddComponent(_type);
    CustomDebug::LogWarning("Create singleton : " + _type.name);
    return _instance;
}

void EngineSingleton::Register(Component& component) {
    if (++_globalInstanceCount > 1) {
        CustomDebug::LogWarning("The singleton " + _type.name + " woke more than once", &component);
        return;
    }
    _instance = component;
}

void EngineSingleton::Release() {
    if (_globalInstanceCount <= 0) {
        CustomDebug::LogWarning("The singleton " + _type.name + " was destroyed more than once");
        return;
    }
    // Two registered components take the count to 2. The first release leaves 1 and changes
    // nothing else; the second reaches 0, after which GetSingleton creates no replacement.
    if (--_globalInstanceCount == 0) {
        _destroySingletonCalled = true;
        _instance = nullptr;
    }
}

} // namespace yard
