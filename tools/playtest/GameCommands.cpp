/*
 * Adds the script commands that start the game and act on it. AddGameCommands appends a table that
 * pairs each name and its help with a handler; a handler reads its arguments in order and reaches
 * the game's services through Get, which needs a booted game. Wrong arguments or a wrong state are
 * reported by throwing. CatalogueItems, SpawnItem and UseItem do the work behind some commands and
 * can also be called directly.
 */
#include "playtest/GameCommands.h"

#include <fmt/core.h>

#include "catalogue/MenuItemsConfig.h"
#include "devices/activation/UseSignal.h"
#include "engine/inject/Container.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Serializer.h"
#include "engine/render/Camera.h"
#include "interaction/preferences/PreferencesManager.h"
#include "interaction/undo/UndoActions.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/configs/VideoTutorialConfig.h"
#include "shell/economy/ProgressControllers.h"
#include "shell/economy/ResourcesController.h"
#include "shell/economy/UnlockItemsController.h"
#include "shell/maps/LevelService.h"
#include "shell/maps/MapManager.h"
#include "shell/model/ModelStorage.h"
#include "shell/scene/SceneHierarchy.h"
#include "shell/services/SpawnService.h"
#include "shell/states/GameStateManager.h"
#include "world/behaviours/Markers.h"
#include "world/physical/PhysicalBeh.h"
#include "world/utils/Utils.h"

namespace yard {

namespace {

// The limit for waiting until the sandbox is playing; boot fails beyond it.
constexpr float kLongestStartSeconds = 60;
/// The panels slide for half a second.
constexpr float kSlideSeconds = 0.6f;

template <class Service>
Service& Get() {
    // There is no container before boot, so this gives the script a readable error in place of a
    // null access.
    if (!Container::Innermost()) throw std::runtime_error("the game has not been booted");
    return Container::Innermost()->Resolve<Service>();
}

/// Between the loading of the model and that of the sandbox.
void MakeVeteran() {
    Get<TutorialProgressController>().SetCompleted(TutorialType::Shooting, true, true);
    for (const auto& video : Get<ConfigsStorage>().GetVideoTutorialConfig().videoTutorials) {
        Get<VideoTutorialProgressController>().SetProgress(video.videoTutorialTypeType, true);
    }
    for (const ItemData* item : CatalogueItems()) {
        Get<UnlockItemsController>().Unlock(item->id);
        Get<UnlockItemsController>().SetNew(item->id, false);
    }
}

// The order of the options matters: Take looks at the next word alone, so "boot nowait veteran"
// starts an ordinary game and leaves "veteran" unread.
void Boot(Playtest& playtest, Arguments& arguments) {
    if (Container::Innermost()) throw std::runtime_error("the game is running; quit first");
    const bool veteran = arguments.Take("veteran");
    playtest.GetGame().Start();
    // Comes directly after Start, before any frame is run from here, so that the sandbox loads
    // with the progress already in place.
    if (veteran) MakeVeteran();
    // Returns before the wait and before Play is pressed, for a veteran too.
    if (arguments.Take("nowait")) return;

    if (!playtest.RunUntil([] { return Get<GameStateManager>().IsPlaying(); }, kLongestStartSeconds)) {
        throw std::runtime_error("the sandbox did not load");
    }
    // Play is pressed after the panels have stopped sliding, and the slide that follows is waited
    // out as well.
    playtest.RunSeconds(kSlideSeconds);
    if (!veteran) return;
    playtest.Run("press PlayButton");
    playtest.RunSeconds(kSlideSeconds);
}

// The middle of the box around all solid colliders, not the mean of their centres: colliders from
// 0 to 2 and from 2 to 6 give 3, not 2.5. Without solid colliders it is the object's position.
Vec2 CentreOf(const SceneObject& object) {
    std::optional<Box> around;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        // Triggers can reach well beyond the solid shape and would shift the centre.
        if (collider->IsTrigger()) continue;
        // Starts from the first collider's own bounds. An empty box at the origin would draw the
        // origin into the result.
        if (!around) around = collider->WorldBounds();
        around->Encapsulate(collider->WorldBounds());
    }
    return around ? around->center : Vec2(object.GetTransform().Position());
}

void Spawn(Playtest& playtest, Arguments& arguments) {
    const ItemData* item = Get<ConfigsStorage>().GetMenuItemsConfig().GetItemData(arguments.Word());
    if (!item) throw std::invalid_argument("no such item");
    const float x = arguments.Number();
    const float y = arguments.Number();
    // "mirrored" has to come before "as", since each option is looked for at the next word.
    SceneObject& object = SpawnItem(*item, {x, y}, arguments.Take("mirrored"));
    if (arguments.Take("as")) playtest.SetName(arguments.Word(), object);
}

void MoveCamera(Playtest&, Arguments& arguments) {
    Camera& camera = Required(Camera::Main());
    // Read in a statement of its own, because the order in which the arguments of one call are
    // evaluated is not fixed, and X and Y could change places.
    const float x = arguments.Number();
    camera.GetTransform().SetPosition(Vec2(x, arguments.Number()));
    camera.orthographicSize = arguments.NumberOr(camera.orthographicSize);
}

void Give(Playtest&, Arguments& arguments) {
    const ResourceType type = ParseEnum<ResourceType>(arguments.Word()).value_or(ResourceType::None);
    Get<ResourcesController>().ChangeResource(type, RoundToInt(arguments.Number()));
}

void ChangeMap(Playtest&, Arguments& arguments) {
    const std::string name = arguments.Word();
    // Checked first, so that a misspelt name ends in a clear error before the current map is
    // touched.
    if (!Get<MapManager>().GetMapTemplate(name)) throw std::invalid_argument("no such map");
    Get<MapManager>().ChangeMap(name);
}

/// Sets one of the live preferences, as the settings would: "AmbientTemperatureTransfer true".
void SetPreference(Playtest&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const MemberInfo* member = TypeOf<Preferences>().FindMember(name);
    if (!member) throw std::invalid_argument(fmt::format("there is no preference {}", name));
    // Rest keeps the quotes that Word would strip, so a JSON string or object arrives intact.
    const Json value = Json::parse(arguments.Rest());
    // Edit hands over the address of the field within the live preferences, and the value is read
    // into it according to the member's own type.
    member->Edit(&PreferencesManager::Current(),
                 [&](void* field) { ReadValue(value, member->valueType(), field, {.source = "preference"}); });
}

void ListItems(Playtest& playtest, Arguments&) {
    for (const ItemData* item : CatalogueItems()) playtest.Print(item->id);
}

} // namespace

// Lists the items tab by tab. The pointers refer to objects owned by the configuration, so they
// are good for as long as it keeps them.
std::vector<const ItemData*> CatalogueItems() {
    std::vector<const ItemData*> items;
    for (const ItemsGroupData& tab : Get<ConfigsStorage>().GetMenuItemsConfig().tabs) {
        for (const auto& item : tab.items) items.push_back(item.get());
    }
    return items;
}

SceneObject& SpawnItem(const ItemData& item, Vec2 centre, bool mirrored) {
    SpawnService& spawner = Get<SpawnService>();
    // The spawner is shared and its mirroring stays set between spawns. The old setting is put
    // back after the creation, so that later spawns are not affected by this one.
    const bool wasMirrored = spawner.IsMirrored();
    spawner.SetMirrored(mirrored);
    Transform& container = Get<SceneHierarchy>().GetElement(item.isConsumable ? "Humans" : "Objects").GetTransform();
    SceneObject& object = spawner.Create(*item.objectTemplate, container);
    spawner.SetMirrored(wasMirrored);

    // A template may already bring a provider, even one with an id. Such an id is kept; a missing
    // or empty one is filled from the item.
    auto* provider = object.GetComponent<ItemIdProvider>();
    if (!provider) provider = &object.AddComponent<ItemIdProvider>();
    if (provider->ItemId().empty()) provider->SetItemId(item);

    // Colliders need not lie around the object's origin, so it is moved by the difference: with
    // the centre asked for at (5, 5) and the colliders around (1, 2), it moves by (4, 3). This
    // needs the created object, whose bounds are measured in the world.
    object.GetTransform().Translate(centre - CentreOf(object));
    // Registered once the object is in place, so that undo can take the creation back.
    UndoControllerBehaviour::RegisterAction(std::make_shared<ObjectCreationAction>(object));
    SpawnService::Release(object);
    return object;
}

void UseItem(SceneObject& object) {
    PhysicalBeh* physical = object.GetComponentInChildren<PhysicalBeh>();
    if (!physical) throw std::invalid_argument("it is not a physical object");
    const UseSignal signal = UseSignal::FromPlayer();
    // One signal serves both calls: first through the activation helper to the physical object,
    // then as a "Use" message broadcast from the object that holds it.
    Utils::Activations::SendOnce(signal, *physical);
    physical->Owner().Broadcast("Use", signal);
}

void AddGameCommands(PlaytestCommands& commands) {
    // The table is local, but its entries are copied into the list, and the handlers capture
    // nothing that could go out of scope.
    const PlaytestCommand added[] = {
        {"boot", "[veteran] [nowait]",
         "Starts the game and returns when the sandbox shows. A veteran has done the tutorials, owns all and presses "
         "Play.",
         Boot},
        {"items", "", "Prints the catalogue's ids.", ListItems},
        {"spawn", "ID X Y [mirrored] [as NAME]", "Drops an item with its centre at that world point, at no cost.",
         Spawn},
        {"use", "OBJECT", "Activates it once.", [](Playtest& p, Arguments& a) { UseItem(p.GetObject(a.Word())); }},
        {"camera", "X Y [SIZE]", "Moves the view; SIZE is half its height.", MoveCamera},
        {"map", "NAME", "Changes the map.", ChangeMap},
        {"clear", "", "Empties the sandbox.", [](Playtest&, Arguments&) { Get<LevelService>().ClearLevel(); }},
        {"give", "Coins|Gems|Tickets AMOUNT", "Changes a balance.", Give},
        {"preference", "NAME VALUE",
         "Sets a live preference until the next sandbox starts, such as "
         "`preference AmbientTemperatureTransfer true`.",
         SetPreference},
        {"player", "", "Prints the player model.",
         [](Playtest& p, Arguments&) { p.Print(ToJsonText(Get<ModelStorage>().GetPlayer())); }},
    };
    commands.insert(commands.end(), std::begin(added), std::end(added));
}

} // namespace yard
