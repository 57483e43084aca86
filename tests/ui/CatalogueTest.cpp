#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "interaction/legacy_ui/NotificationControllerBehaviour.h"
#include "interaction/undo/UndoControllerBehaviour.h"
#include "shell/economy/ResourcesController.h"
#include "shell/scene/SceneHierarchy.h"
#include "support/Fingers.h"
#include "support/game/GameTest.h"
#include "ui/catalogue/CategoryTab.h"
#include "ui/catalogue/InGameLeftPanel.h"
#include "ui/catalogue/ItemSlots.h"
#include "ui/framework/UiManager.h"
#include "ui/screen/CurrencyPanel.h"

namespace yard {

namespace {

constexpr std::string_view kCrate = "SimpleObject/Crate";

class CatalogueTest : public GameTest {
protected:
    void SetUp() override {
        Play("boot veteran");
        Catalogue().Activate(ItemType::SimpleObject);
        Play("frames 40"); // the panels slide in
    }

    static InGameLeftPanel& Catalogue() {
        return dynamic_cast<InGameLeftPanel&>(Required(Get<UiManager>().GetUiPanel(UiPanelType::InGameLeft)));
    }
    static ItemSlotBase& CrateSlot() { return Required(Catalogue().FindSlot(kCrate)); }
    static std::vector<Transform*> Spawned() {
        return Get<SceneHierarchy>().GetElement("Objects").GetTransform().Children();
    }
};

// Play puts the sandbox's panels in place of the menu.
TEST_F(CatalogueTest, PlayShowsTheSandboxPanels) {
    const UiManager& ui = Get<UiManager>();
    for (const auto& [panel, shown] : {std::pair{UiPanelType::MainMenu, false},
                                       {UiPanelType::InGameLeft, true},
                                       {UiPanelType::InGameRight, true},
                                       {UiPanelType::Currency, true},
                                       {UiPanelType::Shooting, true},
                                       {UiPanelType::Extra, true}}) {
        EXPECT_EQ(Required(ui.GetUiPanel(panel)).IsShowed(), shown) << EnumName(panel);
    }
    EXPECT_EQ(ui.GetUiPanel(UiPanelType::None), nullptr);
}

// The road from the catalogue into the sandbox: a sideways drag carries the object, frozen and see-through, and
// lets it go at the end; undo takes it away again.
TEST_F(CatalogueTest, ASidewaysDragCarriesTheObjectAndReleasesIt) {
    const Vec2 slot = PointOf(CrateSlot().GetSceneObject());
    PressFinger(slot);
    for (int step = 1; step <= 12; ++step) MoveFinger(slot + Vec2(40.0f * static_cast<float>(step), 2));
    ASSERT_EQ(Spawned().size(), 1u);
    SceneObject& crate = Spawned().front()->Owner();
    EXPECT_FLOAT_EQ(crate.GetComponentInChildren<SpriteRenderer>()->color.a, 0.3f);
    EXPECT_FALSE(crate.GetComponentInChildren<Rigidbody>()->Simulated());

    LiftFinger();
    EXPECT_FLOAT_EQ(crate.GetComponentInChildren<SpriteRenderer>()->color.a, 1.0f);
    EXPECT_TRUE(crate.GetComponentInChildren<Rigidbody>()->Simulated());
    EXPECT_FALSE(CrateSlot().IsScroll());

    UndoControllerBehaviour::Undo();
    Play("frames 2");
    EXPECT_TRUE(Spawned().empty());
    EXPECT_EQ(Required(NotificationControllerBehaviour::main.Get()).ShownTexts().back(), "<b>CRATE</b> removed")
        << "named as the catalogue names it";
}

// The first few pixels decide: a swipe within 30 degrees of upright scrolls for the whole gesture, anything flatter
// (a steep diagonal out of the list too) spawns.
TEST_F(CatalogueTest, TheDirectionOfADragChoosesBetweenScrollingAndSpawning) {
    struct Case {
        const char* how;
        Vec2 start;
        bool spawns;
    };
    const Case cases[] = {
        {"a steep diagonal, 55 degrees", {17.2f, 24.6f}, true},
        {"a steep diagonal downwards", {17.2f, -24.6f}, true},
        {"20 degrees off upright", {10.3f, 28.2f}, false},
    };
    for (const Case& drag : cases) {
        SCOPED_TRACE(drag.how);
        const Vec2 slot = PointOf(CrateSlot().GetSceneObject());
        PressFinger(slot);
        MoveFinger(slot + drag.start);
        EXPECT_EQ(CrateSlot().IsScroll(), !drag.spawns);
        MoveFinger(slot + Vec2(400, 40)); // turning sideways later keeps doing the same
        EXPECT_EQ(Spawned().size(), drag.spawns ? 1u : 0u);
        LiftFinger();
        for (Transform* spawned : Spawned()) Destroy(spawned->Owner());
        Play("wait 1"); // until the list stands still; a scroll comes last, as it moves the slot
    }
}

// A tab that a tutorial unlocked is never locked again, and unlocking passes over tabs already unlocked.
TEST_F(CatalogueTest, TabsLockedByATutorialUnlockForGood) {
    InGameLeftPanel& catalogue = Catalogue();
    const auto interactable = [&](ItemType type) {
        return Required(catalogue.FindTab(type)).View().tabButton->Interactable();
    };
    EXPECT_TRUE(catalogue.Lock({ItemType::LightWeapon, ItemType::Explosive}));
    EXPECT_FALSE(interactable(ItemType::LightWeapon));
    EXPECT_TRUE(catalogue.Unlock({ItemType::LightWeapon}));
    Play("frames 1");
    EXPECT_TRUE(catalogue.UnlockAll()); // the first overlay is gone; the second tab is still to do
    EXPECT_TRUE(interactable(ItemType::LightWeapon) && interactable(ItemType::Explosive));
    EXPECT_TRUE(catalogue.Lock({ItemType::LightWeapon}));
    EXPECT_TRUE(interactable(ItemType::LightWeapon));
}

TEST_F(CatalogueTest, BalancesReadWithRoomForTheirIconAndGroupedThousands) {
    const CurrencyPanelView& view = Required(Scenes::FindComponent<CurrencyPanelView>());
    Get<ResourcesController>().ChangeResource(ResourceType::Coins,
                                              2500 - Get<ResourcesController>().GetAmount(ResourceType::Coins));
    EXPECT_EQ(view.coinsCount->text, "     2 500");
    Get<ResourcesController>().ChangeResource(ResourceType::Gems,
                                              12345 - Get<ResourcesController>().GetAmount(ResourceType::Gems));
    // The groups of a long balance stay on one line in their pill.
    EXPECT_EQ(view.gemsCount->Layout().Lines().size(), 1u);
    EXPECT_EQ(view.coinsCount->Layout().Lines().size(), 1u);

    ResourcesController& wallet = Get<ResourcesController>();
    wallet.ChangeResource(ResourceType::Tickets, -wallet.GetAmount(ResourceType::Tickets));
    EXPECT_FALSE(view.ticketsObject->ActiveSelf());
    wallet.ChangeResource(ResourceType::Tickets, 1);
    EXPECT_TRUE(view.ticketsObject->ActiveSelf() && view.emptyObject->ActiveSelf());
}

// A slot that cannot spawn opens the window that says why: a locked item's buy window, an empty buddy's refill window.
// A sideways drag of a locked item does nothing, and neither does paying with too few coins.
TEST_F(CatalogueTest, ASlotThatCannotSpawnOpensTheWindowThatSaysWhy) {
    Play("quit");
    const std::filesystem::path model = DataFolder() / "Model" / "Player.json";
    Json player = Json::parse(files::Read(model));
    Json& unlocked = player["UnlockedItems"]["Items"];
    unlocked.erase(std::find(unlocked.begin(), unlocked.end(), "LightWeapon/MachinePistol"));
    player["Resources"]["Coins"] = 10;
    // Emptied just now, by the game's clock, so that they do not come back at once.
    player["Consumables"]["ConsumablesDict"]["Character/Buddy"]["Count"] = 0;
    player["Consumables"]["ConsumablesDict"]["Character/Buddy"]["TimeStamp"] = 1772712000;
    files::Write(model, player.dump());
    Play("boot\n press PlayButton\n wait 0.6\n press LightWeaponTab\n wait 0.6");
    const UiManager& ui = Get<UiManager>();

    Play("pull MachinepistolSlot world 1 2 0.6\n wait 0.5");
    EXPECT_TRUE(Spawned().empty());
    EXPECT_FALSE(ui.IsWindowOpen(UiWindowType::BuyItemWindow));
    Play("tap MachinepistolSlot\n wait 0.5");
    ASSERT_TRUE(ui.IsWindowOpen(UiWindowType::BuyItemWindow));
    Play("press Ui/BuyItemWindow/CommonBuyItemSlot/Buttons/Coins\n wait 0.5");
    EXPECT_TRUE(ui.IsWindowOpen(UiWindowType::BuyItemWindow)) << "nothing is bought";
    EXPECT_EQ(Get<ResourcesController>().GetAmount(ResourceType::Coins), 10);
    Play("press Ui/BuyItemWindow/CommonBuyItemSlot/Close\n wait 0.5\n press CharacterTab\n wait 0.6");

    for (const char* gesture : {"pull BuddySlot world 1 2 0.6", "tap BuddySlot"}) {
        SCOPED_TRACE(gesture);
        Play(fmt::format("{}\n wait 0.5", gesture));
        EXPECT_TRUE(ui.IsWindowOpen(UiWindowType::RecoverBuddyWindow));
        Play("press Ui/RecoverBuddyWindow/Panel/Close\n wait 0.5");
        EXPECT_FALSE(ui.IsWindowOpen(UiWindowType::RecoverBuddyWindow));
    }
    EXPECT_TRUE(Get<SceneHierarchy>().GetElement("Humans").GetTransform().Children().empty());
}

} // namespace

} // namespace yard
