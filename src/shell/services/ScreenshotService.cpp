/*
 * Renders an area of the world to a texture and stores textures as PNG files under the data
 * folder. Saving and loading build their path through the same FileOf, so a picture is found again
 * under the name and folder it was saved with. Taking and loading answer a handled failure with a
 * log entry and a white texture, whereas errors in saving go to the caller.
 */
#include "shell/services/ScreenshotService.h"

#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "shell/scene/SceneHierarchy.h"
#include "world/utils/Extensions.h"

namespace yard {

namespace {

// An empty folder means "Screenshots": the name "yard1" then becomes Screenshots/yard1.png in the
// data folder. Throws files::Error if the name is not a plain file name.
std::filesystem::path FileOf(std::string_view name, std::string_view folder) {
    const std::string fileName = std::string(name) + ".png";
    if (!files::IsPlainName(fileName)) throw files::Error("Not a file name: " + fileName);
    return Engine::Config().dataFolder / (folder.empty() ? "Screenshots" : folder) / fileName;
}

} // namespace

void ScreenshotService::Describe(TypeBuilder<ScreenshotService>& type) {
    type.Constructor<const SceneHierarchy&>();
}

std::shared_ptr<Texture> ScreenshotService::TakeScreenshot(Rect worldArea, float offset, Vec2i resolution) {
    Camera* camera = nullptr;
    // Two failures are told apart by the lookup but treated alike here: no such element, and an
    // element without a Camera.
    if (!_hierarchy.TryGetElementComponent("ScreenshotCamera", camera) || !camera) {
        Log::Error("Can't get ScreenshotCamera from scene.");
        return Texture::White();
    }
    camera->Owner().SetActive(true);
    // Switches the camera off again on leaving the function, also when the capture throws, so it
    // is active for this picture only.
    const Subscription deactivate([camera] { camera->Owner().SetActive(false); });
    CameraExtensions::SetOrthographicViewport(*camera,
                                              Rect::FromMinMax(worldArea.Min() - offset, worldArea.Max() + offset));
    return std::make_shared<Texture>(camera->Capture(resolution.x, resolution.y));
}

void ScreenshotService::SaveScreenshot(const Texture& texture, std::string_view name, std::string_view folder) {
    files::Write(FileOf(name, folder), texture.EncodePng());
}

std::shared_ptr<Texture> ScreenshotService::LoadScreenshot(std::string_view name, std::string_view folder) {
    // Stays as it is when the file was read but could not be decoded; a files::Error replaces it
    // with its own message.
    std::string reason = "not a picture";
    try {
        // FileOf is called inside the try, so a bad name ends in the white texture just like an
        // unreadable file.
        if (auto picture = Bitmap::Decode(files::Read(FileOf(name, folder))))
            return std::make_shared<Texture>(std::move(*picture));
    } catch (const files::Error& error) {
        reason = error.what();
    }
    Log::Write(LogLevel::Error, "Failed to load screenshot " + std::string(name), reason);
    return Texture::White();
}

} // namespace yard
