#pragma once

#include <gmock/gmock.h>

#include "framework/Framework.h"
#include "platform/Platform.h"
#include "support/AppFloorsTest.h"

namespace yard {

/// An engine with the framework and the platform started, as the app has them before its first scene.
class PlatformTest : public AppFloorsTest {
protected:
    PlatformTest() : AppFloorsTest({{RegisterFrameworkTypes, StartFramework}, {RegisterPlatformTypes, StartPlatform}}) {
        Launch();
    }
};

} // namespace yard
