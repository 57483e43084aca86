#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"

namespace yard {

/// A local record of what would otherwise leave the machine: one JSON object per line in a file of the data folder.
/// The oldest lines go once the file would grow beyond its bound. Safe on any thread.
class JsonLinesSink {
public:
    static constexpr std::size_t kDefaultMaxBytes = 256 * 1024;

    explicit JsonLinesSink(std::string fileName, std::size_t maxBytes = kDefaultMaxBytes);

    /// Stamps the record with the time and writes it out.
    void Append(Json record);
    /// What the file holds now, oldest first.
    std::vector<Json> Records() const;
    std::filesystem::path Path() const;

private:
    void LoadOnce();
    void WriteOut() const;

    mutable std::mutex _lock;
    std::string _fileName;
    std::size_t _maxBytes;
    bool _isLoaded = false;
    std::vector<std::string> _lines;
    std::size_t _bytes = 0;
};

} // namespace yard
