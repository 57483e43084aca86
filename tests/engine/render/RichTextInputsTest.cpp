/*
 * Runs the rich text check over every stored case and names the ones it complains of.
 */
#include <gtest/gtest.h>

#include "fuzz/Cases.h"
#include "fuzz/RichTextInput.h"

namespace yard {
namespace {

TEST(RichTextInputs, EverySeedAndEveryInputThatOnceFailedIsHandledSoundly) {
    const auto cases = fuzz::Cases("rich_text");
    // Without cases the loop would pass while checking nothing.
    ASSERT_FALSE(cases.empty());
    for (const auto& [name, bytes] : cases) EXPECT_EQ(fuzz::CheckRichText(bytes), "") << name;
}

} // namespace
} // namespace yard
