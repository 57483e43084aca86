#include "engine/net/UrlLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace yard {

UrlLoader::UrlLoader(std::string_view url) : _result(std::async(std::launch::async, Read, std::string(url))) {}

bool UrlLoader::IsDone() const {
    return _result.wait_for(std::chrono::seconds::zero()) == std::future_status::ready;
}

UrlLoader::Result UrlLoader::Read(const std::string& url) {
    for (const std::string_view prefix : {"file://", "jar:file://"}) {
        if (!url.starts_with(prefix)) continue;
        const std::string path = url.substr(prefix.size());
        std::error_code unreadable;
        std::ifstream file(path, std::ios::binary);
        if (!file || !std::filesystem::is_regular_file(path, unreadable)) return {"", "Cannot read " + path};
        std::ostringstream content;
        content << file.rdbuf();
        return {std::move(content).str(), ""};
    }
    return {"", "Not a local address: " + url};
}

} // namespace yard
