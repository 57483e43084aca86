#pragma once

#include <filesystem>
#include <future>
#include <map>

#include "engine/reflect/Serializer.h"
#include "shell/model/IDefaultModelCreator.h"

namespace yard {

class ConfigsStorage;
class MigrationManager;

/// Keeps each model in "Model/<its class>.json" in the data folder.
class SaveModelService {
public:
    SaveModelService(MigrationManager& migrationManager, const ConfigsStorage& configsStorage);
    static void Describe(TypeBuilder<SaveModelService>& type);

    const std::filesystem::path& ModelsPath() const { return _modelsPath; }

    /// Takes the model's text now and writes it in the background, after any earlier save. A failure is logged and
    /// leaves the old file whole; the future tells whether it worked.
    template <class Model>
    std::future<bool> SaveModel(const Model& model) {
        return Write(TypeOf<Model>(), ToJsonText(model));
    }

    /// Like SaveModel, but only when the model's text differs from the one last written; tells whether it saved.
    template <class Model>
    bool SaveModelIfChanged(const Model& model) {
        std::string text = ToJsonText(model);
        const auto last = _lastWritten.find(TypeOf<Model>().name);
        if (last != _lastWritten.end() && last->second == text) return false;
        Write(TypeOf<Model>(), std::move(text));
        return true;
    }

    /// Reads the file, migrating it first if it is old. Gives nothing if it is missing or damaged; a damaged one is
    /// set aside.
    template <class Model>
    std::optional<Model> LoadModel() {
        Model model;
        return Read(TypeOf<Model>(), ValueTypeOf<Model>(), &model) ? std::optional(std::move(model)) : std::nullopt;
    }

    /// Waits for the write.
    template <class Model>
    void CreateDefaultDataIfNotExists(const IDefaultModelCreator<Model>& creator) {
        if (!Exists(TypeOf<Model>())) SaveModel(creator.Create()).wait();
    }

private:
    std::filesystem::path FileOf(const TypeInfo& type) const { return _modelsPath / (type.name + ".json"); }
    bool Exists(const TypeInfo& type) const;
    std::future<bool> Write(const TypeInfo& type, std::string text);
    bool Read(const TypeInfo& type, const ValueType& valueType, void* model);

    std::filesystem::path _modelsPath;
    MigrationManager& _migrationManager;
    /// Files that could be neither read nor moved out of the way, and so must not be written over.
    std::vector<std::filesystem::path> _untouchable;
    /// The text of each model's latest write, by class name.
    std::map<std::string, std::string, std::less<>> _lastWritten;
};

} // namespace yard
