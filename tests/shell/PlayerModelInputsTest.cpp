/*
 * Runs each player_model fuzz case through the shared checker, which answers with an empty string
 * when it finds nothing wrong.
 */
#include <gtest/gtest.h>

#include "fuzz/Cases.h"
#include "fuzz/PlayerModelInput.h"

namespace yard {
namespace {

TEST(PlayerModelInputs, EverySeedAndEveryInputThatOnceFailedIsHandledSoundly) {
    const auto cases = fuzz::Cases("player_model");
    // With no cases the loop below would pass without checking anything.
    ASSERT_FALSE(cases.empty());
    for (const auto& [name, bytes] : cases) EXPECT_EQ(fuzz::CheckPlayerModel(bytes), "") << name;
}

} // namespace
} // namespace yard
