/*
 * Stores models as JSON files, written through a background writer. Read migrates and parses the
 * text, and sets the file aside when that throws. Write remembers the latest text per model for
 * SaveModelIfChanged and refuses the files listed in _untouchable.
 */
#include "shell/model/SaveModelService.h"

#include "engine/core/Json.h"
#include "engine/io/BackgroundWriter.h"
#include "engine/io/Files.h"
#include "engine/scene/Engine.h"
#include "shell/configs/ConfigsStorage.h"
#include "shell/model/Migration1_1_0.h"

namespace yard {

SaveModelService::SaveModelService(MigrationManager& migrationManager, const ConfigsStorage& configsStorage)
    : _modelsPath(Engine::Config().dataFolder / "Model"), _migrationManager(migrationManager) {
    _migrationManager.AddPartialMigration(std::make_shared<Migration1_1_0>(configsStorage));
}

void SaveModelService::Describe(TypeBuilder<SaveModelService>& type) {
    type.Constructor<MigrationManager&, const ConfigsStorage&>();
}

bool SaveModelService::Exists(const TypeInfo& type) const {
    // A status that can't be determined differs from not_found, so the file counts as existing and
    // no default is written over it.
    std::error_code error;
    return std::filesystem::status(FileOf(type), error).type() != std::filesystem::file_type::not_found;
}

std::future<bool> SaveModelService::Write(const TypeInfo& type, std::string text) {
    if (std::ranges::count(_untouchable, FileOf(type)) > 0)
        return std::async(std::launch::deferred, [] { return false; });
    _lastWritten[type.name] = text;
    return BackgroundWriter::Main().Write(FileOf(type), std::move(text));
}

bool SaveModelService::Read(const TypeInfo& type, const ValueType& valueType, void* model) {
    // A save still in the queue would otherwise be missed and older text read.
    BackgroundWriter::Main().Drain();
    const std::filesystem::path file = FileOf(type);
    if (!Exists(type)) {
        Log::Error("File doesn't exist at path: {}", file.string());
        return false;
    }
    try {
        const std::string text = files::Read(file);
        const std::string migrated = _migrationManager.MigrateData(type.name, text);
        Json document;
        ParseJson(document, migrated);
        ReadValue(document, valueType, model, {.lenient = true});
        if (migrated != text) Write(type, migrated).wait();
        return true;
    } catch (const std::exception& error) {
        // Once the file is moved away, its path is free for new saves. If the move fails, the path
        // is listed so that Write leaves the file alone.
        if (!files::SetAside(file, error.what())) _untouchable.push_back(file);
        return false;
    }
}

} // namespace yard
