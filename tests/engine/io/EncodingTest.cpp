/*
 * Checks digests against known answers, Base64 in both directions, and the shape of new
 * identifiers.
 */
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "engine/io/Base64.h"
#include "engine/io/Digest.h"
#include "engine/io/Identity.h"

namespace yard {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(strings::ToHex(digest::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(strings::ToHex(digest::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(strings::ToHex(digest::HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Base64, RoundTripsEveryPaddingAndRejectsDamage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\xFD", "//79"}};
    // The lengths cover two, one and no padding signs; the last case needs the slash of the
    // standard alphabet.
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::Encode(bytes), text);
        EXPECT_EQ(base64::Decode(text), bytes);
    }
    // Line breaks inside the text are skipped.
    EXPECT_EQ(base64::Decode("Zm9v\r\nYmFy"), "foobar");
    // Missing padding, too much of it, data after it, and a foreign character.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(base64::Decode(bad)) << bad;
}

TEST(Guid, IsWellFormedAndNew) {
    // The fixed 4 is the version, and 8, 9, a or b carries the variant bits.
    EXPECT_THAT(NewGuid(),
                ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

} // namespace
} // namespace yard
