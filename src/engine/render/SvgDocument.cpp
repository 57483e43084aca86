/*
 * Splits an SVG text into its root's attributes and everything behind the opening tag, then
 * rasterises regions by writing a new root in front of that content. The constructor settles the
 * view box once, and later calls read it without parsing again. Rasterize chooses the resolution,
 * while RasterizeDirectly builds the temporary document, has SDL_image draw it and returns
 * premultiplied pixels.
 */
#include "engine/render/SvgDocument.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "engine/render/BitmapFilters.h"
#include "engine/render/Surface.h"

namespace yard {
namespace {

/// Rasters up to this size are made at twice the resolution and averaged, which keeps thin lines even.
constexpr int kSupersampledPixels = 128 * 128;
constexpr const char* kSpace = " \t\r\n";

// Atomic, so that documents read on different threads still get different serials. The first one
// is 1.
std::atomic<int> documentsRead = 0;

std::size_t FindRoot(const std::string& text) {
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text.compare(at, 4, "<svg") == 0) return at;
        // Jumps over comments, so that an "<svg" written inside one is not taken for the root. An
        // unclosed comment ends the search.
        if (text.compare(at, 4, "<!--") == 0 && (at = text.find("-->", at)) == std::string::npos) break;
    }
    throw std::runtime_error("not an SVG picture: there is no <svg> element");
}

/// Reads name="value" pairs from `at` on and leaves it on the tag's closing bracket or slash.
std::map<std::string, std::string> ReadAttributes(const std::string& text, std::size_t& at) {
    std::map<std::string, std::string> attributes;
    while ((at = text.find_first_not_of(kSpace, at)) != std::string::npos) {
        // Tested only between attributes, so a '>' or '/' inside a quoted value does not end the
        // tag.
        if (text[at] == '>' || text[at] == '/') return attributes;
        const std::size_t open = text.find_first_of("\"'", at);
        const std::size_t close = open == std::string::npos ? open : text.find(text[open], open + 1);
        if (close == std::string::npos) break;
        // The name stops at the first '=' or blank, so both width="10" and width = "10" are stored
        // under "width".
        attributes[text.substr(at, text.find_first_of("= \t\r\n", at) - at)] = text.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    throw std::runtime_error("the <svg> element is malformed");
}

bool PlacesTheDrawing(const std::string& attribute) {
    return attribute == "width" || attribute == "height" || attribute == "viewBox" ||
           attribute == "preserveAspectRatio";
}

} // namespace

SvgDocument::SvgDocument(const std::string& text) : _serial(++documentsRead) {
    std::size_t at = FindRoot(text) + 4;
    _attributes = ReadAttributes(text, at);
    // A self-closing root has no content, but the rebuilt document still needs a closing tag.
    _content = text[at] == '/' ? "</svg>" : text.substr(at + 1);
    if (_content.rfind("</svg>") == std::string::npos) throw std::runtime_error("the picture ends before its </svg>");

    // A viewBox takes precedence, and width and height are not even parsed then. Otherwise both
    // must be present.
    if (const auto box = Numbers("viewBox", 4); !box.empty()) {
        _viewBox = {box[0], box[1], box[2], box[3]};
    } else if (const auto width = Numbers("width", 1), height = Numbers("height", 1);
               !width.empty() && !height.empty()) {
        _viewBox = {0, 0, width[0], height[0]};
    }
    if (_viewBox.width <= 0 || _viewBox.height <= 0) {
        throw std::runtime_error("the <svg> element needs a viewBox, or a width and a height, above zero");
    }
}

std::string SvgDocument::Attribute(const std::string& name) const {
    const auto found = _attributes.find(name);
    return found == _attributes.end() ? std::string() : found->second;
}

std::vector<float> SvgDocument::Numbers(const std::string& attribute, std::size_t count) const {
    if (!_attributes.contains(attribute)) return {};
    std::string text = Attribute(attribute);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<float> numbers;
    // Reading stops at the first thing that is not a number: "0,0 24 24" gives four numbers, and
    // "100%" gives 100.
    for (float number; stream >> number;) numbers.push_back(number);
    if (numbers.size() != count) {
        throw std::runtime_error(fmt::format("{}=\"{}\" should hold {} numbers", attribute, text, count));
    }
    return numbers;
}

Bitmap SvgDocument::Rasterize(const Rect& region, int width, int height) const {
    // 128 by 128 pixels are drawn at 256 by 256 and halved, while 200 by 100 (20000 pixels) are
    // drawn directly. The averaging works on premultiplied colours, so transparent pixels do not
    // tint the edges.
    if (width * height > kSupersampledPixels) return RasterizeDirectly(region, width, height);
    return bitmap_filters::Halved(RasterizeDirectly(region, 2 * width, 2 * height));
}

// The region counts y upwards and the view box downwards, so its top edge is converted: in a view
// box from 0 to 100, a region at y 10 with height 20 starts at 100 - 10 - 20 = 70.
Bitmap SvgDocument::RasterizeDirectly(const Rect& region, int width, int height) const {
    // The rasteriser only draws whole documents, so it is given one whose view box is the region.
    const float top = _viewBox.y + _viewBox.height - region.y - region.height;
    std::string text = fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")",
                                   width, height, _viewBox.x + region.x, top, region.width, region.height);
    // The remaining root attributes go along because the content may depend on them, as with
    // namespaces or an inherited fill. Those that place the drawing were written above and must
    // not appear twice. A value containing a double quote is left out, as it would end its own
    // quotes early.
    for (const auto& [name, value] : _attributes) {
        const bool quotable = value.find('"') == std::string::npos;
        if (quotable && !PlacesTheDrawing(name)) text += fmt::format(" {}=\"{}\"", name, value);
    }
    text += '>' + _content;

    // The stream reads from `text` without copying it, so the string has to outlive it. Loading
    // does not close the stream.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    std::optional<Bitmap> pixels = ToBitmap(Surface(IMG_LoadSVG_RW(stream)));
    SDL_RWclose(stream);
    if (!pixels) throw std::runtime_error(fmt::format("cannot rasterise the picture: {}", SDL_GetError()));
    bitmap_filters::Premultiply(*pixels);
    return std::move(*pixels);
}

} // namespace yard
