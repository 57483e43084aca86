#include <gtest/gtest.h>

#include "fuzz/AbManifestInput.h"
#include "fuzz/Cases.h"

namespace yard {
namespace {

TEST(AbManifestInputs, EverySeedAndEveryInputThatOnceFailedIsHandledSoundly) {
    const auto cases = fuzz::Cases("ab_manifest");
    ASSERT_FALSE(cases.empty());
    for (const auto& [name, bytes] : cases) EXPECT_EQ(fuzz::CheckAbManifest(bytes), "") << name;
}

} // namespace
} // namespace yard
