/*
 * Works the cheat panel through the widgets it adds to the menu and checks what reaches the daily
 * progress, the adverts, the key-value store and the log. The fixture registers its fake A/B tests
 * and adverts as services in its constructor. Each test then calls Build, which makes the A/B
 * service, the advert gate and the panel, shows the menu and runs frames. After that a test finds
 * widgets by label, sets their values or presses them, and reads the effect from the fixture's own
 * members.
 */
#include "DevMenuTest.h"
#include "FakeAbTests.h"
#include "devmenu/cheats/CustomCheatPanel.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "shell/ads/KelpAbTestData.h"
#include "shell/ads/KelpAbTestService.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/model/MigrationManager.h"
#include "shell/model/ModelStorage.h"
#include "shell/model/SaveModelService.h"

namespace yard {
namespace {

/// Shows every advert at once with the result it is given.
class InstantAdverts final : public IAdvertisingManager {
public:
    // Read at the moment of each request, so a test can change it between two presses.
    AdActionResultType result = AdActionResultType::Success;
    // Placements in order of asking, repeats included. A request that the gate holds back doesn't
    // get here, so an empty list proves that nothing was passed on.
    std::vector<std::string> shown;

    static void Describe(TypeBuilder<InstantAdverts>&) {}

    void Initialize(const AdServiceList&, std::shared_ptr<IAdvertisingNecessaryInfo>, const AdTestDataList&,
                    const std::vector<AdAvailabilityParameter>&, const std::vector<AdPlacementModel>&) override {}
    bool InitializeRequested() const override { return true; }
    // The callback runs inside the call, so whatever the panel logs about the result is there when
    // Press returns. An empty callback is accepted.
    void TryShowAdByModule(AdModule, const std::string& placement, ResultCallback callback) override {
        shown.push_back(placement);
        if (callback) callback(result);
    }
    void TryHideAdByModule(AdModule, ResultCallback) override {}
    bool IsAdModuleByPlacementAvailable(AdModule, const std::string&, const RefusalCallback&) override { return true; }
    bool IsFullScreenAdShowing() const override { return false; }
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string&) override { return {}; }
    void LockAd(AdModule, const std::string&) override {}
    void UnlockAd(AdModule, const std::string&) override {}
    void CreateInactivityTimer(std::function<bool()>) override {}
    std::shared_ptr<IAdvertisingService> GetService(TypeId) override { return nullptr; }
};

/// A first player with three daily rewards, two of them claimed.
class ThreeDays final : public IDefaultModelCreator<Player> {
public:
    Player Create() const override {
        Player player;
        player.dailyProgress.claimedRewards = {true, false, true};
        return player;
    }
    void Complete(Player&) const override {}
};

class CheatPanelTest : public DevMenuTest {
protected:
    // Both fakes are registered here, before Build makes the objects that are to use them. The
    // fixture keeps its own pointers so that tests can steer and read the same instances.
    CheatPanelTest() : abTests(FakeAbTests::Install()), adverts(std::make_shared<InstantAdverts>()) {
        Services::CreateServiceSingleton<IAdvertisingManager, InstantAdverts>(adverts);
        daily.claimedRewards = {true, false, true};
        dailyController.SetModel(daily);
    }

    // The order matters: the gate is built on the A/B service, and the panel on the gate. A test
    // that needs an A/B record provides it before calling this.
    CustomCheatPanel& Build() {
        abTestService = std::make_unique<KelpAbTestService>();
        gate = std::make_unique<KelpAdvertisingManager>(*abTestService);
        panel = std::make_unique<CustomCheatPanel>(dailyController, storage, *gate);
        Menu().SetActive(true);
        RunFrames();
        return *panel;
    }

    /// The model of the widget with that label, in order of adding.
    template <class T>
    std::shared_ptr<T> Widget(const std::string& label) {
        // The cast skips widgets of other model classes, so a slider and a button may share a
        // label without being confused. With two of the same class and label, the one added first
        // wins; with none the result is null.
        for (const auto& widget : Menu().widgets) {
            if (auto model = std::dynamic_pointer_cast<T>(widget); model && model->Label() == label) return model;
        }
        return nullptr;
    }
    // Calls the model's handler directly, without a tap on the view. The label must belong to a
    // button that is already in the menu, because the result of the search is not checked.
    void Press(const std::string& label) { Widget<ButtonModel>(label)->onClick(); }

    std::shared_ptr<FakeAbTests> abTests;
    std::shared_ptr<InstantAdverts> adverts;
    std::shared_ptr<InGameAdvertisingAbTestData> advertising;
    MigrationManager migrations;
    ConfigsStorage configs;
    // Built from the two members above it, as the storage is from this one and the creator.
    // Members are initialised in order of declaration, so these lines can't be reordered freely.
    SaveModelService saving{migrations, configs};
    ThreeDays creator;
    /// Never loaded: the player's own file is the shell's business.
    ModelStorage storage{saving, creator};
    model::DailyProgress daily;
    DailyProgressController dailyController;
    // These three are declared in the order Build fills them, so they are destroyed the other way
    // round: the panel goes before the gate, and the gate before the service it refers to.
    std::unique_ptr<KelpAbTestService> abTestService;
    std::unique_ptr<KelpAdvertisingManager> gate;
    std::unique_ptr<CustomCheatPanel> panel;
};

TEST_F(CheatPanelTest, FillsFourTabsAndMakesHomeTheDefault) {
    Build();
    const auto& tabs = Menu().tabs->tabs;
    ASSERT_EQ(tabs.size(), 4u);
    const std::string icons[] = {"home", "flask", "gear", "dice"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(tabs[i]->icons[0]->sprite->AssetName(), icons[i]);
    EXPECT_EQ(Menu().tabs->SelectedTab(), 0);
    // Added without a tab number, after the panel has filled all four tabs. Its landing in
    // container 0 shows that home is where such widgets go.
    const auto later = Menu().AddWidget(std::make_shared<SeparatorModel>());
    EXPECT_EQ(ViewOf(*later).GetTransform().Parent(), &Menu().tabs->tabsContainers[0]->Container());
    EXPECT_EQ(Widget<ButtonModel>("TestButton")->Button(), "Click Me");
    // The first automatic id belongs to this button, so a widget without an id added ahead of it
    // would shift the number.
    EXPECT_EQ(Widget<ButtonModel>("Reset Prefs")->id, "widget_1");
    EXPECT_FALSE(std::filesystem::exists(UaDataPath()));
}

TEST_F(CheatPanelTest, DailyControlsMoveAndClearTheProgress) {
    Build();
    // 14 is also the slider's maximum, so this checks the far end of its range.
    Widget<SliderModel>("Daily progress")->SetValue(14);
    EXPECT_EQ(dailyController.PassedDays(), 14);
    EXPECT_EQ(Widget<SliderModel>("Daily progress")->Max(), 14);
    EXPECT_EQ(Widget<FloatInputModel>("Set Temperature")->Value(), 20);
    // The storage was not loaded, so the press has to cope without a player model, and it must not
    // cause a load either.
    Press("Reset claimed daily rewards");
    EXPECT_FALSE(storage.IsLoaded()) << "before the model is loaded there is nothing to reset";
}

TEST_F(CheatPanelTest, AskForTestAdvertsThroughTheGame) {
    // The gate reads only this record of the game's A/B data.
    advertising = abTests->Provide<InGameAdvertisingAbTestData>();
    Build();
    Press("Show Interstitial");
    EXPECT_TRUE(adverts->shown.empty()) << "the gate drops interstitials while the flag is off";
    EXPECT_FALSE(Logged("Test Interstitial"));
    Press("Show Rewarded Video");
    EXPECT_TRUE(Logged("Test Rewarded Video shown with result Success"));
    // The record is shared with the fake service, so the flag takes effect on the next press
    // without building the panel again.
    advertising->isInGameInterstitialAvailable = true;
    adverts->result = AdActionResultType::Skip;
    Press("Show Interstitial");
    EXPECT_TRUE(Logged("Test Interstitial Video shown with result Skip"));
    // Three presses but two entries: the rewarded video and the second interstitial. The first
    // interstitial was dropped.
    EXPECT_THAT(adverts->shown, ElementsAre("CheatPanel", "CheatPanel"));
}

TEST_F(CheatPanelTest, ResetPrefsWipesTheStoreAndTestWidgetsLog) {
    KeyValueStore::Main().SetInt("first_launch", 1);
    Build();
    Press("Reset Prefs");
    EXPECT_FALSE(KeyValueStore::Main().HasKey("first_launch"));
    Press("TestButton");
    EXPECT_TRUE(Logged("TestButton!"));
    // A float holds -2.5 exactly, so the logged text shows no rounding.
    Widget<SliderModel>("TestSlider")->SetValue(-2.5f);
    EXPECT_TRUE(Logged("TestSlider! -2.5"));
}

} // namespace
} // namespace yard
