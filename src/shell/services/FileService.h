/*
 * Implements the file port for text data; it holds no state, so each call depends only on its
 * arguments and the disk.
 */
#pragma once

#include "world/ports/IFiles.h"

namespace yard {

class FileService final : public IFiles {
public:
    void SaveData(const std::filesystem::path& folder, std::string_view name, std::string_view data) override;
    std::string LoadStringData(const std::filesystem::path& folder, std::string_view name) override;
};

} // namespace yard
