#pragma once

#include "engine/widgets/Graphic.h"

namespace yard {

class Sprite;
class Texture;

enum class ImageMode {
    Sliced,  ///< Stretched, with the sprite's borders (if it has any) kept at their size.
    Stretch, ///< Stretched as a whole.
    Fit,     ///< As large as fits without distortion; for icons.
    Tiled,
};
void Describe(EnumBuilder<ImageMode>& type);

/// The way in which a partly filled image grows. The turning ones start at the top.
enum class ImageFill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, CounterClockwise };
void Describe(EnumBuilder<ImageFill>& type);

/// Draws a sprite, or plain colour without one. One texture pixel is one canvas unit.
class Image final : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageMode mode = ImageMode::Sliced;
    /// Scales borders and tiles.
    float borderScale = 1;
    ImageFill fill = ImageFill::Rightwards;
    /// How much of it shows, 0..1. A sprite with borders shrinks and keeps its ends; any other is cut off.
    float fillAmount = 1;

    static void Describe(TypeBuilder<Image>& type);

    /// Shown in place of `sprite` until it is set to null. Controls use it for their pressed look.
    void SetOverrideSprite(std::shared_ptr<Sprite> shown) { _overrideSprite = std::move(shown); }
    const std::shared_ptr<Sprite>& ShownSprite() const { return _overrideSprite ? _overrideSprite : sprite; }

    void DrawOnCanvas(Batch& batch, Color tint) override;

private:
    std::shared_ptr<Sprite> _overrideSprite;
};

/// Draws a texture, such as a render texture or a loaded picture. Without one it draws plain colour.
class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    /// As large as fits without distortion.
    bool keepAspect = false;

    static void Describe(TypeBuilder<RawImage>& type);

    void DrawOnCanvas(Batch& batch, Color tint) override;
};

} // namespace yard
