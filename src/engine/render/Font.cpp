/*
 * Finds installed font files by name, opens them with FreeType, and gives line metrics, advances
 * and rasterized glyphs. Up to four faces hang on one FreeType library; the constructor opens the
 * regular one, and the others wait until a style needs them. Metrics are divided by the face's
 * units per em, so they hold at any size, while rasterizing first sets a pixel size on the face it
 * shares with measuring.
 */
#include "engine/render/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/PerRun.h"

namespace yard {
namespace {

namespace fs = std::filesystem;

// Atomic, so that fonts made on different threads still get different serials.
std::atomic<int> fontsOpened = 0;

/// FreeType counts in sixty-fourths of a pixel.
FT_Pos ToFixed(float pixels) {
    // Rounds to the nearest step: 1.5 pixels become 96, and 0.01 becomes 1.
    return std::lround(pixels * 64);
}

void Check(FT_Error error, const std::string& file) {
    if (error != 0) throw std::runtime_error(fmt::format("The font {} is broken (FreeType error {})", file, error));
}

// The system's folders come first, so a font that is also in the home folder is taken from the
// system.
std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
        folders.push_back(fs::path(home) / ".fonts");
    }
    return folders;
}

// The name must equal the file's stem exactly, case included, and the first match wins. A folder
// that is missing or fails during the walk sets `error`, which ends its loop and moves on to the
// next folder.
std::string FindFontFile(const std::string& name) {
    for (const fs::path& folder : FontFolders()) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            const fs::path& file = entry->path();
            if (file.stem() == name && (file.extension() == ".otf" || file.extension() == ".ttf")) return file;
        }
    }
    throw std::runtime_error(
        fmt::format("The font {} is not installed (the game's fonts come with the package fonts-inter)", name));
}

/// A copy of a rendered glyph with a transparent pixel all round, for filtering to fade into.
GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // A space, for one, has nothing to draw and gives an empty picture.
    if (width == 0 || height == 0) return {};
    // A 10 by 12 glyph with left 1 and top 12 becomes a 12 by 14 picture with left 0 and bottom
    // -1.
    GlyphPicture picture{Bitmap(width + 2, height + 2), glyph.left - 1, glyph.top - height - 1};
    for (int row = 0; row < height; ++row) {
        const unsigned char* coverage = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        // FreeType's first row is the top one and the picture's is the bottom one. With a height
        // of 12, row 0 goes to row 12 and row 11 to row 1, which leaves rows 0 and 13 as the
        // border.
        std::uint8_t* out = picture.pixels.Row(height - row) + Bitmap::kBytesPerPixel;
        for (int x = 0; x < width; ++x, out += Bitmap::kBytesPerPixel) {
            out[0] = out[1] = out[2] = 255;
            out[3] = coverage[x];
        }
    }
    return picture;
}

} // namespace

struct Font::Faces {
    struct Face {
        std::string name;
        FT_Face handle = nullptr;
        std::unordered_map<char32_t, float> advances;
    };

    // This also frees the faces opened from the library, so they are not closed one by one.
    ~Faces() { FT_Done_FreeType(library); }

    /// Opens the face at its first use.
    Face& Get(FontStyle style) {
        // The constructor fills the faces in this same order: regular 0, bold 1, italic 2, bold
        // italic 3.
        Face& face = faces[(style.bold ? 1 : 0) + (style.italic ? 2 : 0)];
        // A style without a file falls back: bold italic to bold and then to regular, italic
        // straight to regular.
        if (face.name.empty() && style.italic) return Get({style.bold, false});
        if (face.name.empty() && style.bold) return Get({});
        if (!face.handle) {
            const std::string file = FindFontFile(face.name);
            Check(FT_New_Face(library, file.c_str(), 0, &face.handle), file);
        }
        return face;
    }

    FT_Library library = nullptr;
    Face faces[4];
};

Font::Font(Files files) : _faces(std::make_unique<Faces>()), _serial(++fontsOpened) {
    // The library already belongs to `_faces`, so it is freed even if a later step here throws.
    Check(FT_Init_FreeType(&_faces->library), files.regular);
    _faces->faces[0].name = std::move(files.regular);
    _faces->faces[1].name = std::move(files.bold);
    _faces->faces[2].name = std::move(files.italic);
    _faces->faces[3].name = std::move(files.boldItalic);
    _faces->Get({});
}

Font::~Font() = default;

const std::shared_ptr<Font>& Font::Default() {
    // Made anew by each run: a font is an object, and one kept from an earlier run would leave a gap in the run's
    // count of objects, which seeds what physical objects draw.
    struct DefaultFont {
        std::shared_ptr<Font> font =
            std::make_shared<Font>(Files{"Inter-Medium", "Inter-Bold", "Inter-MediumItalic", "Inter-BoldItalic"});
    };
    return PerRun<DefaultFont>().font;
}

float Font::Ascent() const {
    // Line metrics come from the regular face whatever the style, so mixed styles share a
    // baseline.
    const FT_Face face = _faces->Get({}).handle;
    return static_cast<float>(face->ascender) / face->units_per_EM;
}

float Font::LineHeight() const {
    const FT_Face face = _faces->Get({}).handle;
    return static_cast<float>(face->height) / face->units_per_EM;
}

float Font::Advance(char32_t character, FontStyle style) const {
    Faces::Face& face = _faces->Get(style);
    // A new character starts at 0 and keeps that in the cache if FreeType cannot tell its advance.
    const auto [cached, isNew] = face.advances.try_emplace(character, 0.0f);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled units do not depend on the size last set by Rasterize. A character the font
        // lacks has index 0 and is measured as the font's missing glyph.
        FT_Get_Advance(face.handle, FT_Get_Char_Index(face.handle, character), FT_LOAD_NO_SCALE, &units);
        cached->second = static_cast<float>(units) / face.handle->units_per_EM;
    }
    return cached->second;
}

GlyphPicture Font::Rasterize(char32_t character, FontStyle style, float sizePixels, float outlinePixels,
                             float shiftPixels) const {
    const Faces::Face& face = _faces->Get(style);
    // A width of 0 means the same as the height, and a resolution of 0 means 72 dpi, where a point
    // is a pixel.
    Check(FT_Set_Char_Size(face.handle, 0, ToFixed(sizePixels), 0, 0), face.name);
    // Embedded bitmaps are refused because the stroker needs an outline.
    Check(FT_Load_Char(face.handle, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), face.name);
    FT_Glyph glyph = nullptr;
    Check(FT_Get_Glyph(face.handle->glyph, &glyph), face.name);

    FT_Stroker stroker = nullptr;
    if (outlinePixels > 0 && FT_Stroker_New(_faces->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(outlinePixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the glyph, so the result is the whole grown shape and not a
        // ring.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }

    const FT_Vector shift{ToFixed(shiftPixels), 0};
    GlyphPicture picture;
    // On success the bitmap takes the outline's place, and on failure the outline stays, so the
    // one FT_Done_Glyph below fits both cases.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
}

} // namespace yard
