/*
 * Runs the context menu's commands on objects selected in a sandbox and checks what becomes of
 * them. Select sets what the builder will look at, CollectCommands then gives the commands that
 * fit, and running one acts on the selected objects. Freeze and Delete also leave the selection
 * empty. The last test goes straight to the saving service, without the menu.
 */
#include <gtest/gtest.h>

#include "bodies/BodiesTypes.h"
#include "bodies/character/Character.h"
#include "engine/assets/Resources.h"
#include "engine/inject/MessageBus.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "interaction/EditingFakes.h"
#include "interaction/context_menu/ContextMenuBuilder.h"
#include "interaction/custom_objects/SaveCustomObjectsService.h"
#include "interaction/legacy_ui/EditingTypes.h"
#include "interaction/tools/SelectionTool.h"
#include "support/sandbox/SandboxTest.h"
#include "world/effects/FrostedLook.h"
#include "world/physical/PhysicalBeh.h"
#include "world/ports/ISandboxUi.h"

namespace yard {

namespace {

/// Only the windows matter here; the menu's own frame is tried elsewhere.
class WindowsUi final : public ISandboxUi {
public:
    SceneObject& InstantiateTemplate(std::string_view path, Vec3 position, Transform* parent) override {
        return Instantiate(Resources::LoadTemplate(path), position, 0, parent);
    }
    // No test here builds the menu, so no popup is needed.
    std::shared_ptr<IContextMenuPopup> CreateContextMenuPopup(SceneObject&) override { return nullptr; }
    void ShowSaveObjectWindow() override { windows.emplace_back("save"); }
    void ShowCannotSaveWindow() override { windows.emplace_back("cannot save"); }

    std::vector<std::string> windows;
};

class SelectionMenu : public SandboxTest {
protected:
    void SetUp() override {
        // The types go into the registry before the base set-up, so that they are already known
        // while the sandbox is being set up.
        RegisterEditingTypes(TypeRegistry::Global());
        RegisterBodiesTypes(TypeRegistry::Global());
        SandboxTest::SetUp();
    }

    /// The sandbox's own selection where its tool manager runs, else this fixture's.
    static SelectionTool& Selection() { return Required(SelectionTool::main.Get()); }

    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const ContextCommand& command : builder.CollectCommands())
            names.push_back(command.contextData.commandName);
        return names;
    }
    // Runs the first command of that name and leaves. FAIL ends only this function, so the calling
    // test goes on even when the command was not offered.
    void Run(std::string_view name) {
        for (const ContextCommand& command : builder.CollectCommands()) {
            if (command.contextData.commandName == name) return command.contextAction();
        }
        FAIL() << name << " is not offered";
    }

    SelectionTool ownSelection;
    WindowsUi ui;
    // Stands after ui, which it is given: members are made in the order of their declaration.
    ContextMenuBuilder builder{Ports(), ui, Ports()};
};

TEST_F(SelectionMenu, ACrateOffersItsCommandsInListOrderAndFreezes) {
    PhysicalBeh& crate = PlaceItem("Crate", {0, 1});
    RunFrames();
    Selection().Select(crate);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Delete", "Save", "Resize", "Freeze", "Unweight"}));

    // Counts the crate's layers anew at each call, as freezing and unfreezing change its children.
    const auto frostLayers = [&crate] {
        const auto& children = crate.GetTransform().Children();
        return std::count_if(children.begin(), children.end(),
                             [](const Transform* child) { return child->Owner().Name() == FrostedLook::kLayerName; });
    };
    Run("Freeze");
    EXPECT_TRUE(crate.isFrozen);
    EXPECT_EQ(crate.rigidbody->Type(), BodyType::Static);
    EXPECT_TRUE(Selection().SelectedObjects().empty());
    // It is frosted over, so the player can see why it stays put.
    EXPECT_EQ(frostLayers(), 1);

    PhysicalBeh& other = PlaceItem("Crate", {3, 1});
    RunFrames();
    Selection().Select(crate);
    // The second argument adds to the selection; without it this crate would replace the first.
    // Only one of the two is frozen, yet UnFreeze is offered, and just once for both.
    Selection().Select(other, true);
    const auto offered = Offered();
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "UnFreeze"), 1);
    // Weight switches are not offered to several objects at once.
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Unweight"), 0);
    Run("UnFreeze");
    EXPECT_FALSE(crate.isFrozen || other.isFrozen);
    EXPECT_EQ(crate.rigidbody->Type(), BodyType::Dynamic);
    RunFrames();
    EXPECT_EQ(frostLayers(), 0);
}

TEST_F(SelectionMenu, SavingRefusesBuddiesAndDeletingALimbTakesTheWholeBuddy) {
    SceneObject& buddy = Place("Prefabs/Characters/Buddy", {0, 1.2f});
    PhysicalBeh& crate = PlaceItem("Crate", {4, 1});
    RunFrames();
    PhysicalBeh& limb = Required(buddy.GetComponentInChildren<PhysicalBeh>());

    Selection().Select(crate);
    Run("Save");
    Selection().Select(limb, true);
    Run("Save");
    EXPECT_EQ(ui.windows, (std::vector<std::string>{"save", "cannot save"}));

    // Selecting without the second argument drops the crate, so Delete leaves it standing.
    Selection().Select(limb);
    // The Refs turn empty once their objects are destroyed, which shows here that the limb took
    // its whole buddy along.
    const Ref<SceneObject> buddyRef = &buddy, crateRef = &crate.Owner();
    Run("Delete");
    RunFrames();
    EXPECT_FALSE(buddyRef);
    EXPECT_TRUE(crateRef);
    EXPECT_TRUE(Selection().SelectedObjects().empty());
}

TEST_F(SelectionMenu, AnObjectDestroyedWhileSelectedIsNoLongerAsked) {
    PhysicalBeh& crate = PlaceItem("Crate", {0, 1});
    RunFrames();
    Selection().Select(crate);
    Destroy(crate.Owner());
    // No frame has run since Destroy, yet the crate no longer counts: Freeze and Unweight, which
    // it would have brought in, are gone and the three defaults remain.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"Delete", "Save", "Resize"}));
    TakeErrors();
}

TEST_F(SelectionMenu, ABuddyIsLeftOutOfACustomObject) {
    SceneObject& buddy = Place("Prefabs/Characters/Buddy", {0, 1.2f});
    PhysicalBeh& crate = PlaceItem("Crate", {4, 1});
    RunFrames();
    FolderFiles files;
    RecordingPreviews previews(DataFolder());
    CountingAnalytics analytics;
    SaveCustomObjectsService saves(previews, files, MessageBus::Global(), analytics);

    const std::vector<Ref<SceneObject>> objects{&buddy, &crate.Owner()};
    // Unlike the menu's Save, which refuses a buddy, the service succeeds and records only the
    // crate.
    ASSERT_TRUE(saves.TrySaveEngineObjects(objects, {}, "pair"));
    const auto record = saves.LoadSavedEngineObjects("pair");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->listOfObjects.size(), 1u);
    EXPECT_EQ(record->listOfObjects[0].type, "Crate");
}

} // namespace

} // namespace yard
