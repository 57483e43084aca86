#pragma once

#include <gmock/gmock.h>

#include "framework/Framework.h"
#include "framework/logging/CustomDebug.h"
#include "support/EngineTest.h"

namespace yard {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { RegisterFrameworkTypes(TypeRegistry::Global()); }

    /// Tests see a release build unless they ask for the other kind.
    void UseDebugBuild() {
        _buildKind.Dispose();
        _buildKind = CustomDebug::Simulate(true);
    }

private:
    Subscription _buildKind = CustomDebug::Simulate(false);
};

} // namespace yard
