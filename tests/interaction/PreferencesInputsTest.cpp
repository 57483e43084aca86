/*
 * Replays the stored fuzz cases for preferences through one checker, with a single temporary store
 * path shared between them.
 */
#include <gtest/gtest.h>

#include "fuzz/Cases.h"
#include "fuzz/PreferencesInput.h"
#include "support/EngineTest.h"

namespace yard {
namespace {

TEST(PreferencesInputs, EverySeedAndEveryInputThatOnceFailedIsHandledSoundly) {
    const TemporaryFolder folder;
    const auto cases = fuzz::Cases("preferences");
    // Without this, an empty case list would pass with nothing checked.
    ASSERT_FALSE(cases.empty());
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(fuzz::CheckPreferences(bytes, folder.Path() / "store"), "") << name;
}

} // namespace
} // namespace yard
