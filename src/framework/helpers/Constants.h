/*
 * Names the colour tags and the placeholder marks that texts carry, as compile-time string views,
 * so that code which builds or searches such texts shares one spelling of each.
 */
#pragma once

#include <string_view>

/// Rich-text colours: "^C" followed by red, green, blue and alpha in hexadecimal.
namespace yard::Constants::TextColorTags {

inline constexpr std::string_view GRAY = "^C666666FF";
inline constexpr std::string_view GREEN = "^C64B804FF";
inline constexpr std::string_view BLUE = "^C0EB0EAFF";
inline constexpr std::string_view YELLOW = "^CFFFF00FF";
inline constexpr std::string_view LIGHT_GRAY = "^CBBBBBBFF";
// The last two digits are the alpha: AA is 170 of 255, so this is drawn about two thirds opaque,
// where FF is solid.
inline constexpr std::string_view LIGHT_GREEN = "^C439A04AA";
// Has the red, green and blue of GRAY, not of LIGHT_GRAY; just the alpha differs.
inline constexpr std::string_view LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
// BLUE at the lower alpha AA.
inline constexpr std::string_view LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
inline constexpr std::string_view PERKS_DESK_GRAY = "^C5778A6FF";
inline constexpr std::string_view WHITE = "^CFFFFFFFF";

} // namespace yard::Constants::TextColorTags

/// Placeholders in localized texts.
namespace yard::Constants::LocalizationTags {

inline constexpr std::string_view LINE = "%tag_line%";
inline constexpr std::string_view COMMA = "%tag_comma%";
inline constexpr std::string_view USER = "%tag_user%";
inline constexpr std::string_view TARGET = "%tag_target%";
inline constexpr std::string_view TYPE = "%tag_type%";
inline constexpr std::string_view KEY = "%tag_key%";
inline constexpr std::string_view NUMBER = "%tag_number%";
inline constexpr std::string_view START_COLOR = "%tag_start_color%";
inline constexpr std::string_view END_COLOR = "%tag_end_color%";

} // namespace yard::Constants::LocalizationTags
