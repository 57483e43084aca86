/*
 * Declares the preview port's implementation, whose pictures pass between camera, memory and disk
 * as textures.
 */
#pragma once

#include "engine/reflect/TypeInfo.h"
#include "world/ports/IPreviews.h"

namespace yard {

class SceneHierarchy;

/// Takes pictures with the scene's "ScreenshotCamera", and keeps them as PNG files.
class ScreenshotService final : public IPreviews {
public:
    explicit ScreenshotService(const SceneHierarchy& hierarchy) : _hierarchy(hierarchy) {}
    static void Describe(TypeBuilder<ScreenshotService>& type);

    // The offset widens the area in world units, while the resolution is the size of the resulting
    // texture.
    std::shared_ptr<Texture> TakeScreenshot(Rect worldArea, float offset, Vec2i resolution) override;
    void SaveScreenshot(const Texture& texture, std::string_view name, std::string_view folder) override;
    std::shared_ptr<Texture> LoadScreenshot(std::string_view name, std::string_view folder) override;

private:
    // Not owned, and searched anew for the camera at every shot, so the hierarchy must outlive
    // this service.
    const SceneHierarchy& _hierarchy;
};

} // namespace yard
