/*
 * Brings up the sandbox scene with its services and a map, and places templates in it. `SetUp`
 * registers the types, then loads a small scene that extends the sandbox's with a scope component;
 * that scope calls back into the running test, whose `Configure` fills the container. Maps go
 * under "Level", characters under "Humans" and everything else under "Objects", all found by name
 * through the ports.
 */
#include "support/sandbox/SandboxTest.h"

#include <cstdlib>

#include "bodies/BodiesTypes.h"
#include "bodies/character/Character.h"
#include "bodies/limbs/BodyPartBehaviourManager.h"
#include "bodies/limbs/ConnectedNode.h"
#include "bodies/volumes/Water.h"
#include "devices/activation/ActivationTypes.h"
#include "devices/activation/ContinuouslyUsing.h"
#include "devices/explosives/ExplosiveTypes.h"
#include "devices/machines/MachineTypes.h"
#include "devices/melee/MeleeTypes.h"
#include "devices/weapons/WeaponTypes.h"
#include "devices/wires/WireTypes.h"
#include "engine/inject/LifetimeScope.h"
#include "engine/inject/MessageBus.h"
#include "engine/io/Files.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "interaction/InteractionTypes.h"
#include "interaction/tools/ToolManager.h"
#include "interaction/touch/TouchInputManager.h"
#include "sound/SoundManagerWrapper.h"
#include "sound/SoundTypes.h"
#include "world/WorldSupportTypes.h"
#include "world/WorldTypes.h"
#include "world/behaviours/Markers.h"
#include "world/loop/LoopManager.h"
#include "world/loop/PhysicalBehManager.h"
#include "world/ports/MapChangedData.h"

namespace yard {

namespace {

// The scope is created from scene data and cannot be handed the test, so it finds it here. Must be
// set before the scene loads.
SandboxTest* runningTest = nullptr;

class SandboxTestScope final : public LifetimeScope {
public:
    static void Describe(TypeBuilder<SandboxTestScope>& type) {
        type.Base<LifetimeScope>();
        // This name has to match the component key in the scene that `SetUp` writes.
        type.Named("SandboxTestScope");
    }

private:
    // The call is virtual, so a derived fixture's services are the ones registered.
    void Configure(ContainerBuilder& builder) override { runningTest->Configure(builder); }
};

void RegisterSandboxTypes(TypeRegistry& registry) {
    registry.Add<SandboxTestScope>();
    RegisterSoundTypes(registry);
    RegisterWorldTypes(registry);
    RegisterWorldSupportTypes(registry);
    RegisterBodiesTypes(registry);
    RegisterActivationTypes(registry);
    RegisterMeleeTypes(registry);
    RegisterWireTypes(registry);
    RegisterWeaponTypes(registry);
    RegisterExplosiveTypes(registry);
    RegisterMachineTypes(registry);
    RegisterInteractionTypes(registry);
}

// Null without the variable, which callers use as the switch for drawing at all.
const char* ScreenshotFolder() {
    return std::getenv("TUMBLEYARD_SCREENSHOTS");
}

} // namespace

void SandboxTest::Configure(ContainerBuilder& builder) {
    // One object stands behind all these interfaces, so a pause made through `ITimeControl` shows
    // in `IPlayState`. The test shares it, and `Ports` reads what the sandbox wrote.
    builder.RegisterInstance(_ports)
        .As<IConfigs>()
        .As<IPlayState>()
        .As<IPopups>()
        .As<ISandboxAnalytics>()
        .As<ISceneElements>()
        .As<ITimeControl>()
        .As<ITutorialState>()
        .As<IWallet>();
    builder.RegisterBorrowed(MessageBus::Global());

    const auto sounds = SoundManagerWrapper::CreateWithGameManagers();
    sounds->SetSoundEnabled(true);
    builder.RegisterInstance(sounds);

    // In the order that the game runs them.
    builder.RegisterLoopEntry<LoopManager>();
    builder.RegisterLoopEntry<BodyPartBehaviourManager>();
    builder.RegisterLoopEntry<PhysicalBehManager>();
    builder.RegisterLoopEntry<WaterManager>();
    builder.RegisterLoopEntry<ConnectedNodesController>();
    builder.RegisterLoopEntry<ContinuouslyUsing>();
    builder.RegisterLoopEntry<ToolManager>();
    builder.RegisterLoopEntry<TouchInputManager>();
}

void SandboxTest::SetUp() {
    RegisterSandboxTypes(TypeRegistry::Global());
    if (ScreenshotFolder()) Display::Open({.mode = DisplayMode::Offscreen, .drawsEveryFrame = false});

    runningTest = this;
    // The scene adds just the scope and inherits the rest from "Scenes/Sandbox". It has to be
    // written before the load below asks for it.
    WriteAsset(
        "Scenes/SandboxTest.json",
        R"({"extends": "Scenes/Sandbox", "children": [{"name": "Scope", "components": {"SandboxTestScope": {}}}]})");
    Scenes::Load("SandboxTest");
    // Comes after the scene, which holds the "Level" object that the map is put under.
    LoadMap("Yard");
}

SceneObject& SandboxTest::LoadMap(std::string_view name) {
    Destroy(_map.Get());
    const SceneObject& original = Resources::LoadTemplate("Prefabs/Maps/" + std::string(name));
    _map = Instantiate(original, &_ports->GetElement("Level").GetTransform());
    // Sent once `_map` refers to the new map, as the message carries it. The frame after it runs
    // before the caller gets the map.
    MessageBus::Global().Publish(MapChangedData{_map});
    RunFrames();
    return *_map;
}

SceneObject& SandboxTest::Place(std::string_view templatePath, Vec2 position, float degrees, bool mirrored) {
    SceneObject& container = _ports->GetElement(templatePath.starts_with("Prefabs/Characters/") ? "Humans" : "Objects");
    SceneObject& object =
        Instantiate(Resources::LoadTemplate(templatePath), position, degrees, &container.GetTransform());
    if (mirrored) {
        // Flips the template's own scale instead of setting one: an x of 2 becomes -2. The flag on
        // each physical object is separate state that the scale does not change.
        object.GetTransform().SetLocalScale(object.GetTransform().LocalScale() * Vec3(-1, 1, 1));
        for (PhysicalBeh* physical : object.GetComponentsInChildren<PhysicalBeh>()) physical->isMirrored = true;
    }
    // As the catalogue does: a character knows its item, which pays for its death.
    if (auto* character = object.GetComponent<Character>()) {
        character->isMirrored = mirrored;
        // The part after the last slash: "Prefabs/Characters/Buddy" gives "Buddy". Without a slash
        // `npos + 1` wraps to 0 and the whole path is the name.
        const std::string name(templatePath.substr(templatePath.rfind('/') + 1));
        const ItemData* item =
            _ports->GetMenuItemsConfig().GetConsumableData(ItemData::MakeId(ItemType::Character, name));
        // A character that the catalogue does not list, or that has no provider, is placed without
        // an item.
        if (auto* provider = object.GetComponent<ItemIdProvider>(); provider && item) provider->SetItemId(*item);
    }
    return object;
}

PhysicalBeh& SandboxTest::PlaceItem(std::string_view name, Vec2 position, float degrees, bool mirrored) {
    // Goes through `Place` with the full path, so an item lands under "Objects" and is mirrored
    // the same way.
    SceneObject& object = Place("Prefabs/Items/" + std::string(name), position, degrees, mirrored);
    return Required(object.GetComponentInChildren<PhysicalBeh>());
}

void SandboxTest::Screenshot(std::string_view name, Vec2 center, float halfHeight) {
    // Returns before the camera is touched, so a run without screenshots keeps its view.
    if (!ScreenshotFolder()) return;
    Camera& camera = *World::main->camera;
    camera.GetTransform().SetPosition(center);
    // Half the height of the view: the default 3 around a centre at y = 2 shows y from -1 to 5.
    camera.orthographicSize = halfHeight;
    files::Write(std::filesystem::path(ScreenshotFolder()) / (std::string(name) + ".png"),
                 Graphics::Screenshot().EncodePng());
}

} // namespace yard
