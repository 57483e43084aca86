#pragma once

#include <filesystem>
#include <string>

#include "engine/reflect/Serializer.h"

namespace yard {

/// Text files in a folder. Failures are thrown.
class IFiles {
public:
    virtual ~IFiles() = default;

    /// Creates the folder if need be; the old content survives a failed write.
    virtual void SaveData(const std::filesystem::path& folder, std::string_view name, std::string_view data) = 0;
    virtual std::string LoadStringData(const std::filesystem::path& folder, std::string_view name) = 0;

    template <class Record>
    Record LoadDeserializedData(const std::filesystem::path& folder, std::string_view name) {
        Record record;
        ReadJsonText(LoadStringData(folder, name), record, {.source = std::string(name), .lenient = true});
        return record;
    }
};

} // namespace yard
