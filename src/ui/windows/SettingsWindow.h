#pragma once

#include "ui/framework/CanvasUiElement.h"

namespace yard {

class KelpAdvertisingManager;
class NetworkService;
class SettingsController;

/// Of each on and off pair, the one that tells the present state is visible.
class SettingsWindowView final : public Component, public IView {
public:
    Ref<Button> backButton;
    Ref<Button> soundOnButton, soundOffButton;
    Ref<Button> musicOnButton, musicOffButton;
    Ref<Button> menuButton;
    Ref<Button> userTermsButton;

    static void Describe(TypeBuilder<SettingsWindowView>& type);
};

/// The sound and music switches, the way back to the main menu, and the privacy choices.
class SettingsWindow final : public CanvasUiElement<SettingsWindowView> {
public:
    SettingsWindow(KelpAdvertisingManager& advertising, SettingsController& settings, const NetworkService& network);
    static void Describe(TypeBuilder<SettingsWindow>& type);

private:
    void InitializeInternal() override;

    void CheckAudio();
    void SwitchSound(bool isOn);
    void SwitchMusic(bool isOn);

    void BackButton_OnClick();
    void MenuButton_OnClick();
    void SoundOnButton_OnClick() { SwitchSound(false); }
    void SoundOffButton_OnClick() { SwitchSound(true); }
    void MusicOnButton_OnClick() { SwitchMusic(false); }
    void MusicsOffButton_OnClick() { SwitchMusic(true); }
    void UserTermsButton_OnClick();

    KelpAdvertisingManager& _advertising;
    SettingsController& _settings;
    const NetworkService& _network;
};

} // namespace yard
