#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "engine/core/Ref.h"
#include "interaction/custom_objects/SavedObjects.h"

namespace yard {

class IFiles;
class IPreviews;
class ISandboxAnalytics;
class MessageBus;
class SceneObject;

/// Writes, lists, reads and deletes custom objects: "<name>.json" and its preview "<name>.png".
class SaveCustomObjectsService final {
public:
    using Objects = std::span<const Ref<SceneObject>>;

    /// In the data folder.
    static constexpr std::string_view kFolderName = "CustomObjects";
    static constexpr int kPreviewPixels = 146;

    /// The name that DeleteSavedObject removes.
    std::string objectToDelete;

    SaveCustomObjectsService(IPreviews& previews, IFiles& files, MessageBus& bus, ISandboxAnalytics& analytics);
    static void Describe(TypeBuilder<SaveCustomObjectsService>& type);

    /// Whether it can name a file of the folder.
    static bool IsValidName(std::string_view name);

    /// Clears the selection. False if the name is taken or not valid, or if a file cannot be written.
    bool TrySaveEngineObjects(Objects objects, Objects wires, const std::string& name);
    std::vector<std::string> GetNamesOfSaves() const;
    /// A record that cannot be used is logged and left alone, and gives nothing.
    std::optional<MajorSavedObject> LoadSavedEngineObjects(const std::string& name) const;
    void DeleteSavedObject();

private:
    bool WriteFiles(const MajorSavedObject& record, const Texture& preview) const;

    IPreviews& _previews;
    IFiles& _files;
    MessageBus& _bus;
    ISandboxAnalytics& _analytics;
    std::filesystem::path _folder;
};

} // namespace yard
