/*
 * Keeps the sound and music switches in step with the sound manager and the stored settings, and
 * leads to the main menu and the privacy choices. Opening the window reads the present audio state
 * once and then connects the buttons. From then on each click goes through SwitchSound or
 * SwitchMusic, which update the buttons, the sound manager and the settings together.
 */
#include "ui/windows/SettingsWindow.h"

#include "ads_analytics/consent/MaxPrivacyService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/widgets/Button.h"
#include "shell/ads/KelpAdvertisingManager.h"
#include "shell/analytics/KelpAnalyticsManager.h"
#include "shell/economy/ProgressControllers.h"
#include "shell/services/NetworkService.h"
#include "sound/SoundManagerWrapper.h"
#include "sound/SoundName.h"
#include "ui/framework/UiManager.h"

namespace yard {

void SettingsWindowView::Describe(TypeBuilder<SettingsWindowView>& type) {
    type.Field("BackButton", &SettingsWindowView::backButton);
    type.Field("SoundOnButton", &SettingsWindowView::soundOnButton);
    type.Field("SoundOffButton", &SettingsWindowView::soundOffButton);
    type.Field("MusicOnButton", &SettingsWindowView::musicOnButton);
    type.Field("MusicOffButton", &SettingsWindowView::musicOffButton);
    type.Field("MenuButton", &SettingsWindowView::menuButton);
    type.Field("UserTermsButton", &SettingsWindowView::userTermsButton);
}

SettingsWindow::SettingsWindow(KelpAdvertisingManager& advertising, SettingsController& settings,
                               const NetworkService& network)
    : _advertising(advertising), _settings(settings), _network(network) {}

void SettingsWindow::Describe(TypeBuilder<SettingsWindow>& type) {
    type.Base<UiElement>();
    type.Constructor<KelpAdvertisingManager&, SettingsController&, const NetworkService&>();
}

void SettingsWindow::InitializeInternal() {
    WindowElement::InitializeInternal();
    CheckAudio();
    SettingsWindowView& view = View();
    const MaxPrivacyService* privacy = MaxPrivacyService::InstanceIfExist();
    // The service may not exist, and then the button is hidden just as it is for a user with no
    // consent form available.
    view.userTermsButton->Owner().SetActive(privacy && privacy->IsCmpAvailableForUser());
    Listen(*view.backButton, {this, &SettingsWindow::BackButton_OnClick});
    Listen(*view.menuButton, {this, &SettingsWindow::MenuButton_OnClick});
    Listen(*view.soundOnButton, {this, &SettingsWindow::SoundOnButton_OnClick});
    Listen(*view.soundOffButton, {this, &SettingsWindow::SoundOffButton_OnClick});
    Listen(*view.musicOnButton, {this, &SettingsWindow::MusicOnButton_OnClick});
    Listen(*view.musicOffButton, {this, &SettingsWindow::MusicsOffButton_OnClick});
    Listen(*view.userTermsButton, {this, &SettingsWindow::UserTermsButton_OnClick});
}

// Takes the state from the sound manager and not from _settings. The pairing must match
// SwitchSound and SwitchMusic: the "on" button is visible while the sound is on.
void SettingsWindow::CheckAudio() {
    SettingsWindowView& view = View();
    const bool sound = SoundManager().CheckSound(SoundGroupType::Game);
    const bool music = SoundManager().CheckMusic(SoundGroupType::Ambient);
    view.soundOnButton->Owner().SetActive(sound);
    view.soundOffButton->Owner().SetActive(!sound);
    view.musicOnButton->Owner().SetActive(music);
    view.musicOffButton->Owner().SetActive(!music);
}

// Receives the new state, which is the opposite of what the clicked button shows. With sound on, a
// click on soundOnButton calls this with false, so that button disappears and soundOffButton takes
// its place.
void SettingsWindow::SwitchSound(bool isOn) {
    View().soundOnButton->Owner().SetActive(isOn);
    View().soundOffButton->Owner().SetActive(!isOn);
    SoundManager().SetSoundEnabled(isOn);
    _settings.SetSound(isOn);
}

void SettingsWindow::SwitchMusic(bool isOn) {
    View().musicOnButton->Owner().SetActive(isOn);
    View().musicOffButton->Owner().SetActive(!isOn);
    SoundManager().SetMusicEnabled(isOn);
    _settings.SetMusic(isOn);
}

void SettingsWindow::BackButton_OnClick() {
    PlaySound(SoundName::UiClickButtonBack);
    Ui().CloseWindow(UiWindowType::SettingsWindow);
}

// Unlike the back button, this also switches the screen to the main menu panel and then tries to
// show an interstitial for that placement.
void SettingsWindow::MenuButton_OnClick() {
    PlaySound(SoundName::UiBigPanelAppear);
    Ui().CloseWindow(UiWindowType::SettingsWindow);
    Ui().ChangeScreenPanelsVisibility({UiPanelType::MainMenu});
    _advertising.TryShowAdByModule(AdModule::Interstitial, CustomAdPlacementType::MainMenu);
}

void SettingsWindow::UserTermsButton_OnClick() {
    AnalyticsManager().SendTermsOfUseClicked(UiWindowType::SettingsWindow);
    // The click has already been reported, so it counts even when there is no connection and
    // nothing opens.
    if (!_network.HasConnection()) return;
    if (MaxPrivacyService* privacy = MaxPrivacyService::InstanceIfExist()) privacy->ShowCmpWindowFromSettings();
}

} // namespace yard
