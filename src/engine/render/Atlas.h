#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Font.h"
#include "engine/render/gl/Objects.h"

namespace yard {

class SvgDocument;

/// Where a raster lies on the graphics card.
struct AtlasEntry {
    gl::Texture* texture = nullptr;
    /// In the texture's coordinates.
    Rect uv{0, 0, 1, 1};
    /// The raster's size in texels; for a glyph, x and y lead from the pen to its bottom left.
    gl::PixelRect texels;
    /// The part that is not transparent, as fractions of the raster.
    Rect inked{0, 0, 1, 1};
    bool opaque = false;
};

/// Rasterises drawings and glyphs at the size they are shown at, and packs them into a few shared pages.
///
/// A drawing has one raster for each power of two of its scale, so there are one to two texels to a pixel:
/// sharp, free of shimmer without mipmaps, and cheap to sample. Entries stay valid until the next `BeginFrame`.
class Atlas {
public:
    /// Frees what has not been drawn for long. A frame that is `hurried` makes only so many new rasters,
    /// and shows a drawing's other rasters meanwhile.
    void BeginFrame(bool hurried);

    /// `scale` is target pixels per SVG unit.
    const AtlasEntry& Drawing(const SvgDocument& drawing, const Rect& region, float scale);
    /// The entry of a blank glyph has no texture.
    const AtlasEntry& Glyph(const Font& font, char32_t character, FontStyle style, float sizePixels,
                            float outlinePixels, float shiftPixels);
    /// Opaque white, on the page in `use` if that is one, so that plain colour does not end a batch.
    AtlasEntry White(const gl::Texture* use);

private:
    using Key = std::array<std::int32_t, 6>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Slot {
        AtlasEntry entry;
        /// Only for rasters too large to share a page.
        std::unique_ptr<gl::Texture> ownTexture;
        int lastFrame = 0;
    };

    struct Page {
        Page();
        std::optional<gl::PixelRect> Allocate(int width, int height);

        gl::Texture texture;
        /// Each is a row: its width is what has been taken.
        std::vector<gl::PixelRect> shelves;
    };

    Slot* Find(const Key& key);
    Slot* FindOtherLevel(Key key);
    Slot& Add(const Key& key, const Bitmap& premultiplied);
    std::pair<gl::Texture*, gl::PixelRect> Allocate(int width, int height);

    /// The slots found lately, by their key's hash: a crowd asks for the same few rasters thousands of times a frame,
    /// and this is nearer at hand than the map's nodes. Forgotten whenever slots are freed.
    struct Recent {
        Key key{};
        Slot* slot = nullptr;
    };
    static constexpr std::size_t kRecentCount = 512;

    std::unordered_map<Key, Slot, KeyHash> _slots;
    std::array<Recent, kRecentCount> _recent{};
    std::vector<std::unique_ptr<Page>> _pages;
    int _frame = 0;
    int _framesSinceRepack = 0;
    long _budgetPixels = 0;
};

} // namespace yard
