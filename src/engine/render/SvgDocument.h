#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace yard {

/// The text of a drawing. Only its root element is read until a part of it is rasterised.
class SvgDocument {
public:
    /// Throws when there is no root element, no size, or no end.
    explicit SvgDocument(const std::string& text);

    /// In SVG units: the view box, else the width and height.
    Vec2 Size() const { return {_viewBox.width, _viewBox.height}; }
    /// The numbers in a root attribute; none when it is absent. Throws unless there are `count` of them.
    std::vector<float> Numbers(const std::string& attribute, std::size_t count) const;
    /// Empty when absent.
    std::string Attribute(const std::string& name) const;
    /// Tells drawings apart for the life of the process.
    int Serial() const { return _serial; }

    /// A region (SVG units from the bottom left) stretched over that many pixels, premultiplied.
    Bitmap Rasterize(const Rect& region, int width, int height) const;

private:
    Bitmap RasterizeDirectly(const Rect& region, int width, int height) const;

    std::map<std::string, std::string> _attributes;
    /// Everything behind the root's opening tag.
    std::string _content;
    /// As SVG has it: y down.
    Rect _viewBox;
    int _serial;
};

} // namespace yard
