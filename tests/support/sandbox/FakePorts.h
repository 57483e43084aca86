/*
 * Implements the sandbox's ports in one object whose plain state tests can set and read. Reports
 * become strings in `events`, popups shrink to the one shown last, and the wallet is a map of
 * balances. Pause and slow motion exclude each other and both drive the global time scale.
 * Configuration and scene elements come from the loaded resources and scenes.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "catalogue/ContextMenuData.h"
#include "catalogue/MenuItemsConfig.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scenes.h"
#include "world/World.h"
#include "world/ports/IConfigs.h"
#include "world/ports/IPlayState.h"
#include "world/ports/IPopups.h"
#include "world/ports/ISandboxAnalytics.h"
#include "world/ports/ISceneElements.h"
#include "world/ports/ITimeControl.h"
#include "world/ports/ITutorialState.h"
#include "world/ports/IWallet.h"

namespace yard {

/// Stands in for the shell: it serves the game's real configuration and records what the sandbox tells it.
class FakePorts final : public IConfigs,
                        public IPlayState,
                        public IPopups,
                        public ISandboxAnalytics,
                        public ISceneElements,
                        public ITimeControl,
                        public ITutorialState,
                        public IWallet {
public:
    static constexpr float kSlowMotionScale = 0.2f;

    // A type without an entry counts as zero, so a test sets just the balances it needs.
    std::map<ResourceType, int> balances;
    /// "buddy_destroyed", "tool:Nail", "command:Delete" and so on.
    std::vector<std::string> events;
    PopupType popup = PopupType::None;
    bool tutorialActive = false;

    const MenuItemsConfig& GetMenuItemsConfig() const override {
        return *Resources::Load<MenuItemsConfig>("Configs/Items/MenuItemsConfig");
    }
    const ContextMenuData& GetContextMenuData() const override {
        return *Resources::Load<ContextMenuData>("Configs/UiConfigs/ContextMenuData");
    }

    bool IsPlaying() const override { return !_paused; }
    bool IsPaused() const override { return _paused; }
    bool IsTutorialActive() const override { return tutorialActive; }
    SceneObject& GetElement(std::string_view name) const override { return Required(Scenes::FindObject(name, true)); }

    void Show(PopupType type) override { popup = type; }
    // Clears whichever popup is shown, whatever type is passed.
    void Hide(PopupType) override { popup = PopupType::None; }

    void SendBuddyDestroyed() override { events.emplace_back("buddy_destroyed"); }
    void SendGameValuesChanged(std::string_view placement, ResourceType, int, int) override {
        // Keeps the placement alone; the resource type and the amounts are dropped.
        events.push_back("values:" + std::string(placement));
    }
    void SendGameToolInstantiated(std::string_view name) override { events.push_back("tool:" + std::string(name)); }
    void SendContextCommandCalled(std::string_view name) override { events.push_back("command:" + std::string(name)); }
    void SendCustomObjectSaved(int, int) override { events.emplace_back("custom_object_saved"); }

    bool IsSlowMotionEnabled() const override { return _slowMotion; }
    bool IsGamePaused() const override { return _paused; }
    void ToggleSlowMotion() override {
        // Leaves the pause through `TogglePause`, so that the world resumes too. From a pause the
        // scale goes from 0 to 1 and then to 0.2.
        if (_paused) TogglePause();
        _slowMotion = !_slowMotion;
        Time::SetScale(_slowMotion ? kSlowMotionScale : 1);
    }
    void TogglePause() override {
        // Pausing ends slow motion for good: resuming gives scale 1, not 0.2.
        _slowMotion = false;
        _paused = !_paused;
        Time::SetScale(_paused ? 0 : 1);
        // The world is toggled, not told a value, so `_paused` must change nowhere else or the two
        // would fall out of step. `World::main` has to be set by then.
        World::main->TogglePaused();
    }

    // Looks up without `[]`, which would add an entry and is not allowed in a const method.
    int GetAmount(ResourceType type) const override { return balances.contains(type) ? balances.at(type) : 0; }
    void ChangeResource(ResourceType type, int amount) override {
        // A change that would take the balance below zero is ignored without a report: from 5, a
        // change of -5 leaves 0, but -6 leaves 5.
        if (GetAmount(type) + amount >= 0) balances[type] += amount;
    }

private:
    bool _paused = false;
    bool _slowMotion = false;
};

} // namespace yard
