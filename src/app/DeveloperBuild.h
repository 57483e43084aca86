#pragma once

#include <memory>

namespace yard {

class CustomCheatPanel;
class Scene;

/// What a developer's build adds to the game: the cheat panel, made once the sandbox's scene is there (four fingers,
/// or F4 for the mouse's hand, then open it), and a log that keeps every level. In any other build it does nothing.
class DeveloperBuild {
public:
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

    std::unique_ptr<CustomCheatPanel> _cheatPanel;
};

} // namespace yard
