#include "framework/helpers/Version.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/helpers/Errors.h"
#include "framework/helpers/StringExtension.h"

namespace yard {

Version Version::Parse(std::string_view text) {
    if (const auto version = TryParse(text)) return *version;
    throw FormatError(fmt::format("'{}' is not a version of two to four numbers.", text));
}

std::optional<Version> Version::TryParse(std::string_view text) {
    const std::vector<std::string> pieces = strings::Split(text, '.');
    Version version;
    if (pieces.size() < 2 || pieces.size() > version._parts.size()) return std::nullopt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        version._parts[i] = StringExtension::ParseInt(pieces[i], kMissing);
        if (version._parts[i] < 0) return std::nullopt;
    }
    return version;
}

std::string Version::ToString() const {
    std::string text = fmt::format("{}.{}", Major(), Minor());
    if (Build() != kMissing) text += fmt::format(".{}", Build());
    if (Revision() != kMissing) text += fmt::format(".{}", Revision());
    return text;
}

} // namespace yard
