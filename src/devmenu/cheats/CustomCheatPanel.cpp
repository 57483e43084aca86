/*
 * Fills the developer menu with four tabs: general, game, advertising and test widgets. The
 * constructor stores the services, keeps the menu's object across scene loads and builds the tabs.
 * From then on control runs through the widgets' callbacks, which act on the world, the player's
 * model or the adverts. As the menu can outlive the panel, those callbacks bind to the services or
 * to global state and never to the panel itself.
 */
#include "devmenu/cheats/CustomCheatPanel.h"

#include "ads_analytics/mediation/WuxMaxManager.h"
#include "devmenu/menu/DevContent.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/economy/DailyProgressController.h"
#include "shell/model/ModelStorage.h"
#include "world/World.h"
#include "world/physical/PhysicalBeh.h"

namespace yard {

namespace {

// The label tells the buttons apart; the caption on each one made here is the same ButtonText.
std::shared_ptr<ButtonModel> MakeButton(const char* label, Delegate<void()> click) {
    auto button = MakeLabeled<ButtonModel>(label);
    button->SetButton(CustomCheatPanel::ButtonText);
    button->onClick += std::move(click);
    return button;
}

std::shared_ptr<SliderModel> MakeSlider(const char* label, float min, float max, bool whole) {
    auto slider = MakeLabeled<SliderModel>(label);
    slider->SetMax(max);
    slider->SetMin(min);
    // Zero lies inside both ranges used here, 0 to 14 and -5 to 5; a range without it would need
    // another start.
    slider->SetValue(0);
    slider->SetWholeNumbers(whole);
    return slider;
}

// The format arrives at run time, so fmt cannot check it when compiling. It may hold one
// placeholder at most; a second would find no argument.
void LogAdResult(const char* format, AdActionResultType result) {
    Log::Info(fmt::runtime(format), EnumName(result));
}

} // namespace

CustomCheatPanel::CustomCheatPanel(DailyProgressController& dailyProgressController, ModelStorage& modelStorage,
                                   KelpAdvertisingManager& advertisingManager)
    : _dailyProgressController(dailyProgressController),
      _modelStorage(modelStorage),
      _advertisingManager(advertisingManager),
      _devContent(&DevContent::Instance()) {
    // Without this a scene load would destroy the menu's object together with the tabs added
    // below.
    Scenes::KeepAcrossLoads(_devContent->Owner());
    InitializeTabs();
}

void CustomCheatPanel::Describe(TypeBuilder<CustomCheatPanel>& type) {
    type.Constructor<DailyProgressController&, ModelStorage&, KelpAdvertisingManager&>();
}

void CustomCheatPanel::InitializeTabs() {
    SetupMainTab();
    SetupGameCheatTab();
    SetupAdvertisingCheatTab();
    SetupTestCheatTab();
}

void CustomCheatPanel::SetupMainTab() {
    const int tab = _devContent->tabs->AddTab(TabIcon::Home);
    // Uses the index that AddTab returned, so the default stays right if the order of the tabs
    // changes.
    _devContent->SetDefaultTabIndex(tab);
    _devContent->AddTransparencySlider(tab);
    // Clears the whole main store, not just keys that belong to the menu.
    _devContent->AddWidget(MakeButton("Reset Prefs", [] { KeyValueStore::Main().DeleteAll(); }), tab);
}

void CustomCheatPanel::SetupGameCheatTab() {
    const int tab = _devContent->tabs->AddTab(TabIcon::Flask);
    // Outside the sandbox there is no world to show the health bars of.
    _devContent->AddWidget(MakeButton("Health Bars",
                                      [] {
                                          // Checked at each click, since worlds come and go while
                                          // the menu stays.
                                          if (World::main) World::main->ToggleLimbStatus();
                                      }),
                           tab);

    auto temperature = MakeLabeled<FloatInputModel>("Set Temperature");
    // Filled in before the handler is attached, so that showing 20 degrees does not itself set the
    // ambient temperature.
    temperature->SetValue(20);
    temperature->onChange += [](float celsius) { PhysicalBeh::SetAmbientTemperature(celsius); };
    _devContent->AddWidget(temperature, tab);

    // Whole steps from 0 to 14; the value still arrives as a float, so 3.0 is cut to 3 before it
    // reaches SetPassedDays.
    auto days = MakeSlider("Daily progress", 0, 14, true);
    // The menu outlives the panel, so its actions hold the services themselves.
    days->onChange += [&daily = _dailyProgressController](float value) { daily.SetPassedDays(TruncateToInt(value)); };
    _devContent->AddWidget(days, tab);

    _devContent->AddWidget(MakeButton("Reset claimed daily rewards",
                                      [&storage = _modelStorage] {
                                          // Until the model is loaded a click does nothing.
                                          if (!storage.IsLoaded()) return;
                                          // A reference, so the fill below changes the player's
                                          // own flags and keeps their number.
                                          auto& claimed = storage.GetPlayer().dailyProgress.claimedRewards;
                                          std::fill(claimed.begin(), claimed.end(), false);
                                      }),
                           tab);
}

void CustomCheatPanel::SetupAdvertisingCheatTab() {
    const int tab = _devContent->tabs->AddTab(TabIcon::Gear);
    _devContent->AddWidget(MakeButton("Max Debug", [] { WuxMaxManager::ShowMediationDebugger(); }), tab);
    _devContent->AddWidget(MakeButton("Show Interstitial",
                                      [&adverts = _advertisingManager] {
                                          // The result comes back through a callback that captures
                                          // nothing, so it may arrive after the panel is gone.
                                          adverts.TryShowAdByModule(
                                              AdModule::Interstitial, CustomAdPlacementType::CheatPanel,
                                              [](AdActionResultType result) {
                                                  LogAdResult("Test Interstitial Video shown with result {}", result);
                                              });
                                      }),
                           tab);
    _devContent->AddWidget(MakeButton("Show Rewarded Video",
                                      [&adverts = _advertisingManager] {
                                          adverts.TryShowAdByModule(
                                              AdModule::RewardedVideo, CustomAdPlacementType::CheatPanel,
                                              [](AdActionResultType result) {
                                                  LogAdResult("Test Rewarded Video shown with result {}", result);
                                              });
                                      }),
                           tab);
}

void CustomCheatPanel::SetupTestCheatTab() {
    // The handlers in this tab only write to the log and change no game state.
    const int tab = _devContent->tabs->AddTab(TabIcon::Dice);
    auto separator = MakeLabeled<SeparatorModel>("Test Label");
    _devContent->AddWidget(separator, tab);
    _devContent->AddWidget(MakeButton("TestButton", [] { Log::Info("TestButton!"); }), tab);

    // Unlike the day slider, this one takes fractions and negative values.
    auto slider = MakeSlider("TestSlider", -5, 5, false);
    slider->onChange += [](float value) { Log::Info("TestSlider! {}", strings::FormatFloat(value)); };
    _devContent->AddWidget(slider, tab);

    auto integer = MakeLabeled<IntInputModel>("TestIntInputModel");
    integer->SetValue(1);
    integer->onChange += [](int value) { Log::Info("TestIntInputModel! {}", value); };
    _devContent->AddWidget(integer, tab);

    auto number = MakeLabeled<FloatInputModel>("TestFloatInputModel");
    number->SetValue(1.111f);
    number->onChange += [](float value) { Log::Info("TestFloatInputModel! {}", strings::FormatFloat(value)); };
    _devContent->AddWidget(number, tab);
}

} // namespace yard
