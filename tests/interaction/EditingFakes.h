/*
 * Implements three world ports so that tests can steer and inspect them: text files go to real
 * folders, while screenshot requests and custom-object saves pile up in public vectors. A test
 * sets failWrites or fills watched before the code under test runs, and reads shots, layersSeen
 * and saved afterwards. The analytics calls other than the custom-object one are accepted and
 * dropped.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "world/ports/IFiles.h"
#include "world/ports/IPreviews.h"
#include "world/ports/ISandboxAnalytics.h"

namespace yard {

/// Text files in real folders; a write can be made to fail.
class FolderFiles final : public IFiles {
public:
    void SaveData(const std::filesystem::path& folder, std::string_view name, std::string_view data) override {
        // Thrown before the disk is touched, so an earlier file of the same name keeps its
        // content.
        if (failWrites) throw files::Error("the disk is full");
        files::Write(folder / name, data);
    }
    std::string LoadStringData(const std::filesystem::path& folder, std::string_view name) override {
        return files::Read(folder / name);
    }
    bool failWrites = false;
};

/// Records what is captured and which layers the watched objects had then; pictures are small text files.
class RecordingPreviews final : public IPreviews {
public:
    explicit RecordingPreviews(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    std::shared_ptr<Texture> TakeScreenshot(Rect area, float offset, Vec2i resolution) override {
        shots.push_back({area, offset, resolution});
        // Emptied per capture: layersSeen describes the latest shot alone, index for index with
        // watched, whereas shots keeps growing.
        layersSeen.clear();
        for (const Ref<SceneObject>& object : watched) layersSeen.push_back(object->Layer());
        return std::make_shared<Texture>(resolution.x, resolution.y);
    }
    void SaveScreenshot(const Texture& texture, std::string_view name, std::string_view folder) override {
        // The content is the width as text, so a texture 64 wide gives a .png holding "64", which
        // no image reader can decode.
        files::Write(_dataFolder / folder / (std::string(name) + ".png"), std::to_string(texture.Width()));
    }
    std::shared_ptr<Texture> LoadScreenshot(std::string_view, std::string_view) override { return Texture::White(); }

    struct Shot {
        Rect area;
        float offset;
        Vec2i resolution;
    };
    std::vector<Shot> shots;
    // Entries are dereferenced at each capture, so they must still be alive then.
    std::vector<Ref<SceneObject>> watched;
    std::vector<int> layersSeen;

private:
    std::filesystem::path _dataFolder;
};

/// Keeps the custom-object saves it hears of.
class CountingAnalytics final : public ISandboxAnalytics {
public:
    void SendBuddyDestroyed() override {}
    void SendGameValuesChanged(std::string_view, ResourceType, int, int) override {}
    void SendGameToolInstantiated(std::string_view) override {}
    void SendContextCommandCalled(std::string_view) override {}
    void SendCustomObjectSaved(int objects, int tools) override { saved.emplace_back(objects, tools); }
    std::vector<std::pair<int, int>> saved;
};

} // namespace yard
