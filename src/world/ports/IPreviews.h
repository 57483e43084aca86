#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Geometry.h"

namespace yard {

class Texture;

/// Pictures of a piece of the world, kept as PNG files in folders of the data folder.
class IPreviews {
public:
    virtual ~IPreviews() = default;

    /// Shows the preview layer within `worldArea`, grown by `offset` on every side.
    virtual std::shared_ptr<Texture> TakeScreenshot(Rect worldArea, float offset, Vec2i resolution) = 0;
    /// An empty folder means "Screenshots". Throws if the file cannot be written.
    virtual void SaveScreenshot(const Texture& texture, std::string_view name, std::string_view folder) = 0;
    /// A file that cannot be read is logged and gives plain white.
    virtual std::shared_ptr<Texture> LoadScreenshot(std::string_view name, std::string_view folder) = 0;
};

} // namespace yard
