/*
 * Saves and loads strings as files, joining folder and name into one path and leaving the actual
 * reading and writing to the files functions.
 */
#include "shell/services/FileService.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace yard {

void FileService::SaveData(const std::filesystem::path& folder, std::string_view name, std::string_view data) {
    files::Write(folder / name, data);
}

std::string FileService::LoadStringData(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path file = folder / name;
    // The error_code overload keeps the check itself from throwing. A missing file is only logged
    // here; what the caller then gets is decided by files::Read.
    if (std::error_code error; !std::filesystem::exists(file, error))
        Log::Info("File ({}) doesn't exist", file.string());
    return files::Read(file);
}

} // namespace yard
