/*
 * Runs the fuzz checker over each custom_object case and names the ones that fail; finding no
 * cases fails too.
 */
#include <gtest/gtest.h>

#include "fuzz/Cases.h"
#include "fuzz/CustomObjectInput.h"

namespace yard {
namespace {

TEST(CustomObjectInputs, EverySeedAndEveryInputThatOnceFailedIsHandledSoundly) {
    const auto cases = fuzz::Cases("custom_object");
    ASSERT_FALSE(cases.empty());
    for (const auto& [name, bytes] : cases) EXPECT_EQ(fuzz::CheckCustomObject(bytes), "") << name;
}

} // namespace
} // namespace yard
