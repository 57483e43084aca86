/*
 * Keeps rasters of drawings and glyphs in textures and tells callers where each one lies. Drawing
 * and Glyph build a key and ask Find; on a miss they rasterize and call Add, which puts small
 * pictures on shared pages and gives large ones their own texture. BeginFrame belongs at the start
 * of each frame: it sets the pixel budget, advances the frame count that Find stamps on slots, and
 * drops old rasters. Entries returned by reference live in the slots, so do not keep them past the
 * next BeginFrame.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/render/BitmapFilters.h"
#include "engine/render/SvgDocument.h"

namespace yard {
namespace {

using bitmap_filters::kGutterPixels;

constexpr int kPageSide = 2048;
constexpr int kLargestSharedSide = 1100;
constexpr int kLargestSharedPixels = 520 * 520;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;

/// Pages fill up with rasters for zooms gone by, which ends batches; beyond this many they are started afresh.
constexpr std::size_t kPagesBeforeRepack = 3;
constexpr int kFramesBetweenRepacks = 1800;
constexpr int kFramesToKeepLargeRasters = 600;

constexpr float kLargestRasterSide = 4090;
constexpr float kLargestRasterPixels = 2048 * 2048;
// Levels are powers of two: -7 is a scale of 1/128 and 6 is 64.
constexpr int kCoarsestLevel = -7;
constexpr int kFinestLevel = 6;
/// A raster may be magnified this much (in levels) before the next one is made.
constexpr float kLevelSlack = 0.1f;

constexpr long kBudgetPixelsPerFrame = 600'000;
/// Reading a drawing costs about as much as filling this many pixels.
constexpr long kOverheadPixels = 40'000;

// Place of the level in the keys made by Drawing. Glyph keys hold the character there, so
// FindOtherLevel must not be given one.
constexpr std::size_t kLevelInKey = 1;

// Keys compare floats by their exact bits, so sizes that differ only slightly get separate
// rasters.
std::int32_t Bits(float value) {
    return std::bit_cast<std::int32_t>(value);
}

int LevelFor(float scale) {
    // Written as a negation so that NaN is caught along with zero and negative scales.
    if (!(scale > 0)) return kCoarsestLevel;
    // Rounds up, so a raster is shrunk rather than magnified, apart from the slack. A scale of
    // 1.05 stays at level 0, while 1.5 goes to level 1, a raster at twice the size.
    return static_cast<int>(std::clamp<float>(std::ceil(std::log2(scale) - kLevelSlack), kCoarsestLevel, kFinestLevel));
}

// The tighter of the side limit and the area limit. A region of 100 by 100 could reach 40.9 by its
// side but only 20.48 by its area, so it gets 20.48.
float LargestScale(const Rect& region) {
    return std::min(kLargestRasterSide / std::max(region.width, region.height),
                    std::sqrt(kLargestRasterPixels / (region.width * region.height)));
}

Rect Fractions(const gl::PixelRect& box, int width, int height) {
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    return {box.x / w, box.y / h, box.width / w, box.height / h};
}

/// With a texel to spare for filtering.
Rect InkedFractions(const Bitmap& pixels) {
    const gl::PixelRect inked = bitmap_filters::InkedBox(pixels);
    const int left = std::max(inked.x - 1, 0), right = std::min(inked.x + inked.width + 1, pixels.Width());
    const int bottom = std::max(inked.y - 1, 0), top = std::min(inked.y + inked.height + 1, pixels.Height());
    return Fractions({left, bottom, right - left, top - bottom}, pixels.Width(), pixels.Height());
}

} // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = 0;
    // The unsigned cast keeps a negative part from filling the upper half of the hash with ones.
    for (const std::int32_t part : key) hash = (hash ^ static_cast<std::uint32_t>(part)) * 0x9E3779B97F4A7C15u;
    return hash ^ (hash >> 32);
}

Atlas::Page::Page() : texture(kPageSide, kPageSide) {
    // Must be the page's first allocation: on an empty page it lands at (0, 0), where the white
    // square is written and where White looks for it.
    Allocate(kWhiteSide, kWhiteSide);
    texture.Write(0, 0, Bitmap(kWhiteSide, kWhiteSide, Color::White()));
}

std::optional<gl::PixelRect> Atlas::Page::Allocate(int width, int height) {
    // A shelf's width is how much of it is used. A height of 20 rounds up to 24 and may go on
    // shelves 24 to 36 high, so low pictures do not waste tall shelves.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const gl::PixelRect& candidate) {
        return candidate.height >= shelfHeight && 2 * candidate.height <= 3 * shelfHeight &&
               candidate.width + width <= kPageSide;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        // Only the height is checked for a new shelf. The width must fit the page, which the
        // limits in Add ensure.
        if (top + shelfHeight > kPageSide) return std::nullopt;
        shelf = shelves.insert(shelf, {0, top, 0, shelfHeight});
    }
    shelf->width += width;
    return gl::PixelRect{shelf->width - width, shelf->y, width, height};
}

void Atlas::BeginFrame(bool hurried) {
    _budgetPixels = hurried ? kBudgetPixelsPerFrame : std::numeric_limits<long>::max();
    ++_frame;
    // The count keeps running while there are few pages, so once it is past the limit, the first
    // frame that finds a fourth page repacks.
    if (++_framesSinceRepack > kFramesBetweenRepacks && _pages.size() > kPagesBeforeRepack) {
        _framesSinceRepack = 0;
        // Slots on shared pages point at the textures about to be destroyed, so they go along with
        // the pages. Those with their own texture stay.
        std::erase_if(_slots, [](const auto& keyed) { return !keyed.second.ownTexture; });
        _pages.clear();
        // The recent entries hold pointers to slots, so they must be emptied whenever slots are
        // erased.
        _recent.fill({});
    }
    if (_frame % kFramesToKeepLargeRasters == 0) {
        const auto freed = std::erase_if(_slots, [&](const auto& keyed) {
            // A raster last used in frame 500 survives the check at 600, being 100 frames old, and
            // goes at 1200.
            return keyed.second.ownTexture && _frame - keyed.second.lastFrame > kFramesToKeepLargeRasters;
        });
        if (freed > 0) _recent.fill({});
    }
}

const AtlasEntry& Atlas::Drawing(const SvgDocument& drawing, const Rect& region, float scale) {
    const float largestScale = LargestScale(region);
    // Capping the scale first gives all requests beyond the limit the same level, and so the same
    // raster.
    const int level = LevelFor(std::min(scale, largestScale));
    const Key key{drawing.Serial(), level, Bits(region.x), Bits(region.y), Bits(region.width), Bits(region.height)};
    if (const Slot* slot = Find(key)) return slot->entry;
    // With the budget spent, a raster of another level stands in. If there is none, the drawing is
    // rasterized after all, so the budget can go below zero.
    if (const Slot* slot = _budgetPixels > 0 ? nullptr : FindOtherLevel(key)) return slot->entry;

    // The level was rounded up and may exceed the limit again: a largest scale of 20.48 gives
    // level 5, which is 32.
    const float rasterScale = std::min(std::exp2(static_cast<float>(level)), largestScale);
    const int width = std::max(1, static_cast<int>(std::lround(region.width * rasterScale)));
    const int height = std::max(1, static_cast<int>(std::lround(region.height * rasterScale)));
    _budgetPixels -= kOverheadPixels + width * height;
    return Add(key, drawing.Rasterize(region, width, height)).entry;
}

const AtlasEntry& Atlas::Glyph(const Font& font, char32_t character, FontStyle style, float sizePixels,
                               float outlinePixels, float shiftPixels) {
    const int face = (style.bold ? 1 : 0) + (style.italic ? 2 : 0);
    // Negative, to stay apart from drawings with positive serials. Each font takes four numbers,
    // one per face: serial 3 in bold italic gives -15.
    const Key key{-(4 * font.Serial() + face),
                  static_cast<std::int32_t>(character),
                  Bits(sizePixels),
                  Bits(outlinePixels),
                  Bits(shiftPixels),
                  0};
    if (const Slot* slot = Find(key)) return slot->entry;

    GlyphPicture glyph = font.Rasterize(character, style, sizePixels, outlinePixels, shiftPixels);
    // A glyph without pixels, such as a space, still gets a slot, so that Find answers next time
    // without rasterizing.
    if (glyph.pixels.Width() == 0 || glyph.pixels.Height() == 0) return _slots[key].entry;
    bitmap_filters::Premultiply(glyph.pixels);
    AtlasEntry& entry = Add(key, glyph.pixels).entry;
    // Add leaves the picture at (0, 0); the glyph's own offset is put in afterwards, while width
    // and height stay.
    entry.texels.x = glyph.left;
    entry.texels.y = glyph.bottom;
    return entry;
}

// Prefers the page whose texture is already in use, so that a plain fill need not end the batch.
// If that texture is not a page, the first page serves. The zero-sized uv sits in the middle of
// the white square, away from its neighbours.
AtlasEntry Atlas::White(const gl::Texture* use) {
    if (_pages.empty()) _pages.push_back(std::make_unique<Page>());
    const auto inUse = std::ranges::find_if(_pages, [&](const auto& page) { return &page->texture == use; });
    Page& page = inUse == _pages.end() ? *_pages.front() : **inUse;
    return {.texture = &page.texture,
            .uv = Fractions({kWhiteSide / 2, kWhiteSide / 2, 0, 0}, kPageSide, kPageSide),
            .texels = {},
            .opaque = true};
}

Atlas::Slot* Atlas::Find(const Key& key) {
    // Each hash has one place here, and a later key simply takes it over, so the stored key must
    // be compared too.
    Recent& recent = _recent[KeyHash()(key) % kRecentCount];
    if (recent.slot && recent.key == key) {
        recent.slot->lastFrame = _frame;
        return recent.slot;
    }
    const auto found = _slots.find(key);
    if (found == _slots.end()) return nullptr;
    found->second.lastFrame = _frame;
    recent = {key, &found->second};
    return &found->second;
}

Atlas::Slot* Atlas::FindOtherLevel(Key key) {
    constexpr int kNearestFirst[] = {1, -1, 2, -2, 3, -3};
    const int level = key[kLevelInKey];
    for (const int step : kNearestFirst) {
        key[kLevelInKey] = level + step;
        // Find also stamps the raster standing in as used, which keeps a large one from being
        // dropped.
        if (Slot* slot = Find(key)) return slot;
    }
    return nullptr;
}

Atlas::Slot& Atlas::Add(const Key& key, const Bitmap& premultiplied) {
    const Bitmap framed = bitmap_filters::WithGutter(premultiplied);
    Slot& slot = _slots[key];
    gl::PixelRect box{0, 0, framed.Width(), framed.Height()};
    // Either limit is enough: 1000 by 300 is under the side limit, but its 300,000 pixels exceed
    // 270,400, so it gets its own texture.
    if (std::max(box.width, box.height) > kLargestSharedSide || box.width * box.height > kLargestSharedPixels) {
        slot.ownTexture = std::make_unique<gl::Texture>(box.width, box.height);
        slot.entry.texture = slot.ownTexture.get();
    } else {
        std::tie(slot.entry.texture, box) = Allocate(box.width, box.height);
    }
    gl::Texture& texture = *slot.entry.texture;
    texture.Write(box.x, box.y, framed);

    // Leaves out the gutter, so the uv covers only the picture while filtering at its edge reads
    // gutter texels and not a neighbour.
    const gl::PixelRect inner{box.x + kGutterPixels, box.y + kGutterPixels, premultiplied.Width(),
                              premultiplied.Height()};
    slot.entry.uv = Fractions(inner, texture.Width(), texture.Height());
    slot.entry.texels = {0, 0, inner.width, inner.height};
    // Fractions of the picture itself, unlike uv, which is in fractions of the texture.
    slot.entry.inked = InkedFractions(premultiplied);
    slot.entry.opaque = premultiplied.IsOpaque();
    slot.lastFrame = _frame;
    return slot;
}

std::pair<gl::Texture*, gl::PixelRect> Atlas::Allocate(int width, int height) {
    for (std::size_t i = 0;; ++i) {
        // Older pages are tried first to fill their gaps. The loop ends because a fresh page has
        // room for anything within the limits for shared pictures.
        if (i == _pages.size()) _pages.push_back(std::make_unique<Page>());
        if (const auto box = _pages[i]->Allocate(width, height)) return {&_pages[i]->texture, *box};
    }
}

} // namespace yard
