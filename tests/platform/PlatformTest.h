#pragma once

#include <gmock/gmock.h>

#include "framework/Framework.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace yard {

/// An engine with the framework and the platform started, as the app has them before its first scene.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() {
        RegisterFrameworkTypes(TypeRegistry::Global());
        RegisterPlatformTypes(TypeRegistry::Global());
        Start();
    }

    /// Quits and starts the app again on the same data folder.
    void Relaunch() {
        Restart();
        Start();
    }

private:
    static void Start() {
        StartFramework();
        StartPlatform();
    }
};

} // namespace yard
