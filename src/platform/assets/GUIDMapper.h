#pragma once

#include <string>

namespace yard {

/// Finds asset paths by GUID, in the JSON object of the streaming-assets file "guids". The file is read once a run;
/// without it the map stays empty.
class GUIDMapper {
public:
    /// Reads the map now, so that the first look-up need not.
    static void RuntimeInitialize();
    /// Empty for an unknown GUID.
    static std::string GUIDToAssetPath(const std::string& guid);
};

} // namespace yard
