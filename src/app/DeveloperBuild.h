#pragma once

#include <memory>

#include "engine/input/KeyCode.h"

namespace yard {

class CustomCheatPanel;
class Scene;

/// What a developer's build adds to the game: the cheat panel, made once the sandbox's scene is there (four fingers
/// or F4 open it), and a log that keeps every level. In any other build it does nothing.
class DeveloperBuild {
public:
    /// Opens the menu on a device without touch; with touch it plays a four-finger tap.
    static constexpr KeyCode kOpeningKey = KeyCode::F4;

    /// Whether this build is a developer's one.
    static bool IsEnabled();

    /// Call once the engine exists.
    DeveloperBuild();
    ~DeveloperBuild();
    DeveloperBuild(const DeveloperBuild&) = delete;
    DeveloperBuild& operator=(const DeveloperBuild&) = delete;

    /// The panel, once the sandbox's scene was loaded.
    const CustomCheatPanel* GetCheatPanel() const { return _cheatPanel.get(); }

private:
    void OnSceneLoaded(Scene& scene);
    void OnFrame();

    std::unique_ptr<CustomCheatPanel> _cheatPanel;
};

} // namespace yard
