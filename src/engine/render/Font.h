#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/render/Bitmap.h"

namespace yard {

/// Which of a font's four faces.
struct FontStyle {
    bool bold = false;
    bool italic = false;

    bool operator==(const FontStyle&) const = default;
};

/// One glyph as white pixels with alpha, and where its bottom left lies from the pen, in pixels.
struct GlyphPicture {
    Bitmap pixels;
    int left = 0;
    int bottom = 0;
};

/// A typeface from the system's fonts. Measuring needs no display. All metrics are fractions of the font size.
/// As an asset: `{"regular": "Inter-Bold", "bold": "Inter-Black"}`, naming font files without their extension;
/// "italic" and "boldItalic" are optional too.
class Font final : public Asset {
public:
    struct Files {
        std::string regular;
        std::string bold;
        std::string italic;
        std::string boldItalic;
    };

    /// Throws, naming the file, when the regular face is not installed or is broken.
    explicit Font(Files files);
    ~Font() override;

    static void Describe(TypeBuilder<Font>& type);

    /// Inter, in its medium weight.
    static const std::shared_ptr<Font>& Default();

    /// From the top of a line to its baseline.
    float Ascent() const;
    float LineHeight() const;
    float Advance(char32_t character, FontStyle style) const;

    /// `outlinePixels` grows the glyph on every side; `shiftPixels` moves it right by a fraction of a pixel.
    GlyphPicture Rasterize(char32_t character, FontStyle style, float sizePixels, float outlinePixels,
                           float shiftPixels) const;
    /// Tells fonts apart for the life of the process.
    int Serial() const { return _serial; }

private:
    struct Faces;
    std::unique_ptr<Faces> _faces;
    int _serial;
};

} // namespace yard
