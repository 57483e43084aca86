#pragma once

#include <vector>

#include "support/EngineTest.h"

namespace yard {

/// One floor of the app: the types it registers and the start that brings it up.
struct AppFloor {
    void (*registerTypes)(TypeRegistry& registry);
    void (*start)();
};

/// An engine with floors of the app, lowest first, as the app has them before its first scene. The fixture's own
/// constructor calls `Launch` once its members are set up.
class AppFloorsTest : public EngineTest {
protected:
    explicit AppFloorsTest(std::vector<AppFloor> floors) : _floors(std::move(floors)) {}

    /// Registers the floors' types and starts them.
    void Launch() {
        for (const AppFloor& floor : _floors) floor.registerTypes(TypeRegistry::Global());
        Start();
    }

    /// Quits and starts the app again on the same data folder.
    void Relaunch() {
        Restart();
        Start();
    }

private:
    void Start() const {
        for (const AppFloor& floor : _floors) floor.start();
    }

    std::vector<AppFloor> _floors;
};

} // namespace yard
