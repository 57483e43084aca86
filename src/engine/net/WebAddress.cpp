#include "engine/net/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace yard {

bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
    };
    return hasScheme("http://") || hasScheme("https://");
}

} // namespace yard
