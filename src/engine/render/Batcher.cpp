// Passes, draw state and the calls to OpenGL. BatcherShapes.cpp turns shapes into triangles.
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/PerRun.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/State.h"

namespace yard {
namespace {

using Type = ShaderProperty::Type;

// The picture and the mask have fixed texture units; a shader's own textures are numbered from 2,
// in the order of its uniforms.
constexpr int kMainUnit = 0;
constexpr int kMaskUnit = 1;
constexpr int kFirstUniformUnit = 2;

Batcher* currentBatcher = nullptr;

// The paint's own properties win over its material, and that over the globals. Callers handle
// null, mostly with the property's fallback.
const PropertyValue* FindValue(const Paint& paint, PropertyId id) {
    if (const PropertyValue* value = paint.properties ? paint.properties->Find(id) : nullptr) return value;
    if (const PropertyValue* value = paint.material ? paint.material->Find(id) : nullptr) return value;
    return Graphics::Globals().Find(id);
}

Vec4 ToVector(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Three ids are answered from the picture or the sprite before any properties are searched, so a
// value set under those names has no effect here.
Vec4 VertexValue(const ShaderProperty& property, const Paint& paint, const Rect& atlasRect) {
    static const PropertyId kAtlasRect("_AtlasRect"), kSheetRect("_SheetRect"), kSpriteRect("_SpriteRect");
    constexpr Vec4 kWhole(0, 0, 1, 1);
    if (property.id == kAtlasRect) return ToVector(atlasRect);
    if (property.id == kSheetRect) return paint.sprite ? ToVector(paint.sprite->UvRect()) : kWhole;
    if (property.id == kSpriteRect) return paint.sprite ? ToVector(paint.sprite->LocalRect()) : kWhole;
    const PropertyValue* value = FindValue(paint, property.id);
    return value ? value->vector : property.fallback;
}

/// Copies the first components of a value that travels with the vertices. A copy of a size known only now would be a
/// call, and a crowd's limbs have a dozen thousand of these a frame.
void CopyComponents(const Vec4& value, int count, float* out) {
    switch (count) {
        case 1: out[0] = value.x; break;
        case 2: std::memcpy(out, &value, 2 * sizeof(float)); break;
        case 3: std::memcpy(out, &value, 3 * sizeof(float)); break;
        default: std::memcpy(out, &value, 4 * sizeof(float)); break;
    }
}

/// How many four-vectors a uniform that is no texture takes.
std::size_t VectorCount(const ShaderProperty& uniform) {
    // An array length of 0 means a single value; an array of 3 matrices takes 12 vectors.
    // Collecting and applying uniforms both count with this, which keeps them in step.
    return std::max(uniform.arrayLength, 1) * (uniform.type == Type::Mat4 ? 4 : 1);
}

} // namespace

// Rounds the edges and not the size, so that rectangles which share an edge still meet: x 0.4 and
// width 1.2 have edges at 0 and 2, and so a width of 2. The clamp keeps huge rectangles within the
// range of an int.
gl::PixelRect RoundToPixels(const Rect& pixels) {
    constexpr float kFarOffScreen = 1 << 20;
    const auto round = [](float value) {
        return static_cast<int>(std::lround(std::clamp(value, -kFarOffScreen, +kFarOffScreen)));
    };
    const int left = round(pixels.x), bottom = round(pixels.y);
    return {left, bottom, std::max(round(pixels.x + pixels.width) - left, 0),
            std::max(round(pixels.y + pixels.height) - bottom, 0)};
}

Rect BoxAround(const Affine& map, const Rect& rect) {
    const Box box = map.MapBox(Box::FromCenterSize(rect.Center(), rect.Size()));
    return Rect::FromMinMax(box.Min(), box.Max());
}

View View::Showing(const Rect& area, const RenderTexture* target, gl::PixelRect viewport) {
    // An area of 16 by 9 units from (-8, -4.5) in a viewport of 1600 by 900 gets a scale of 100
    // and an origin of (800, 450), so the unit (0, 0) lands in the middle. The area must not be
    // empty.
    const Vec2 scale(viewport.width / area.width, viewport.height / area.height);
    return {target, viewport, Affine(Vec2(scale.x, 0), Vec2(0, scale.y), -Vec2(area.x, area.y) * scale)};
}

// The plain shader samples no texture and multiplies by alpha itself. `Prepare` swaps it in for
// large areas of plain colour.
Batcher::Batcher() : _plainShader("#pragma premultiplied\nvec4 Shade() { return vec4(vColor.rgb, 1.0) * vColor.a; }") {
    currentBatcher = this;
}

Batcher::~Batcher() {
    currentBatcher = nullptr;
}

Batcher* Batcher::Current() {
    return currentBatcher;
}

void Batcher::BeginFrame(bool hurried) {
    _atlas.BeginFrame(hurried);
    _drawCalls = 0;
}

void Batcher::BeginPass(const View& view) {
    // What waits belongs to the pass that is on top until now, and must be drawn before another
    // view takes its place.
    Flush();
    if (view.target) view.target->Target();
    _passes.emplace_back().view = view;
    ResetState();
}

void Batcher::EndPass() {
    // Has to come before the pop, since drawing reads the target and viewport from the pass on
    // top.
    Flush();
    _passes.pop_back();
}

void Batcher::Clear(Color color) {
    Flush();
    // OpenGL's clear heeds the scissor but not the viewport, so the viewport is passed as the
    // scissor to spare the rest of the target.
    BindTarget(CurrentView().viewport);
    gl::Clear({color.r, color.g, color.b, color.a});
}

void Batcher::ResetState() {
    Pass& pass = _passes.back();
    pass.transform = Affine();
    pass.localToPixels = pass.view.toPixels;
    pass.scissor.reset();
    pass.mask.reset();
}

void Batcher::SetTransform(const Affine& transform) {
    Pass& pass = _passes.back();
    // Positions are mapped by `transform` as they are appended, so changing it needs no flush.
    // `localToPixels` has to follow it, because sizes in pixels, and with them the choice of
    // raster, are worked out from it.
    pass.transform = transform;
    pass.localToPixels = pass.view.toPixels * transform;
}

void Batcher::SetClip(std::optional<Rect> clip) {
    Pass& pass = _passes.back();
    pass.scissor.reset();
    if (!clip) return;
    // A negative size becomes an empty clip, which is not the same as having none.
    const Rect nonNegative{clip->x, clip->y, std::max(clip->width, 0.0f), std::max(clip->height, 0.0f)};
    pass.scissor = RoundToPixels(BoxAround(pass.view.toPixels, nonNegative));
    // `toPixels` counts from the viewport's corner but the scissor from the target's: a clip at
    // pixel 10 of a viewport that starts at 200 begins at 210.
    pass.scissor->x += pass.view.viewport.x;
    pass.scissor->y += pass.view.viewport.y;
}

// Describes the coming triangles in `_next` and draws what waits only if that differs from
// `_pending`. It must run before `Append`, which copies the vertex values gathered here.
void Batcher::Prepare(const Paint& paint, const Picture& picture, bool coversMuch, bool opaqueColor) {
    const Pass& pass = _passes.back();
    const bool hasOwnShader = paint.material && paint.material->shader;
    const std::shared_ptr<Shader>& shader = hasOwnShader ? paint.material->shader : Shader::Default();

    _next.shader = shader.get();
    _next.blend = paint.material && paint.material->blend ? *paint.material->blend : shader->Blend();
    _next.scissor = pass.scissor;
    _next.main = {picture.entry.texture, picture.sampling};
    _next.mask = pass.mask ? pass.mask->texture : nullptr;
    if (coversMuch && !hasOwnShader) {
        // A software rasteriser saves more by not sampling or blending a large area than a draw call costs it.
        if (picture.isPlain) _next.shader = &_plainShader;
        // Replacing looks the same as alpha blending only where the result is fully opaque, so
        // colour, picture and mask all have a say. A material's own shader may put out any alpha
        // and is left out above.
        const bool hidesAll = opaqueColor && picture.entry.opaque && !pass.mask;
        if (hidesAll && _next.blend == BlendMode::Alpha) _next.blend = BlendMode::Replace;
    }
    CollectUniforms(paint);

    if (_next != _pending) {
        // The flush still needs the old state and the old shader, so both are exchanged after it.
        // Swapping keeps the storage of both states' vectors in use.
        Flush();
        std::swap(_pending, _next);
        _pendingShader = shader;
    }
    // Needed even when the state matched, as these values may differ between paints that share a
    // draw call. It reads the shader from `_pending`, so it follows the swap.
    CollectVertexValues(paint, picture);
}

// Textures and other values go into two lists, each in the order of the shader's uniforms. Both
// are part of the comparison in `Prepare`, so a different value ends the batch.
void Batcher::CollectUniforms(const Paint& paint) {
    _next.textures.clear();
    _next.uniforms.clear();
    for (const ShaderProperty& uniform : _next.shader->Uniforms()) {
        const PropertyValue* value = FindValue(paint, uniform.id);
        if (uniform.type == Type::Texture) {
            // A texture that nobody set holds nothing, so that a layer read from it adds nothing. Each run makes its
            // own, as it does the default font.
            struct BlankTexture {
                Texture texture{Bitmap(1, 1)};
            };
            const Texture& texture = value && value->texture ? *value->texture : PerRun<BlankTexture>().texture;
            const bool repeat = texture.wrap == TextureWrap::Repeat;
            _next.textures.push_back(
                {&texture.Uploaded(), {texture.filter == TextureFilter::Bilinear, repeat, repeat}});
        } else if (uniform.arrayLength == 0 && uniform.type != Type::Mat4) {
            _next.uniforms.push_back(value ? value->vector : uniform.fallback);
        } else {
            // Arrays and matrices are brought to their full length: two vectors given for an array
            // of four are followed by two of zeros, and surplus ones are cut. Unset ones are all
            // zeros.
            const std::size_t end = _next.uniforms.size() + VectorCount(uniform);
            if (value) _next.uniforms.insert(_next.uniforms.end(), value->array.begin(), value->array.end());
            _next.uniforms.resize(end, Vec4(0));
        }
    }
}

void Batcher::CollectVertexValues(const Paint& paint, const Picture& picture) {
    // The shader's vectors come first, with zeros in components that no property fills. A mask
    // adds eight floats: its rectangle, its side, its cutoff and two that pad to whole vectors.
    _vertexValues.assign(4 * _pending.shader->VertexVectors(), 0.0f);
    for (const ShaderProperty& property : _pending.shader->VertexProperties()) {
        CopyComponents(VertexValue(property, paint, picture.entry.uv), property.Components(),
                       &_vertexValues[property.vertexOffset]);
    }
    if (const std::optional<Mask>& mask = _passes.back().mask) {
        _vertexValues.insert(_vertexValues.end(), {mask->uv.x, mask->uv.y, mask->uv.width, mask->uv.height,
                                                   mask->showsOutside ? 1.0f : 0.0f, mask->cutoff, 0.0f, 0.0f});
    }
}

void Batcher::Append(const Picture& picture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    constexpr std::size_t kBaseFloats = 4 * kBaseVertexVectors;
    const Pass& pass = _passes.back();
    const Rect& uv = picture.entry.uv;
    const std::size_t stride = kBaseFloats + _vertexValues.size();
    const std::size_t start = _vertices.size();

    // All waiting vertices have the same stride, as shader and mask are part of the state, so this
    // division counts them. With 64 floats stored at a stride of 16 there are 4, and index 2
    // becomes 6.
    const auto firstIndex = static_cast<std::uint32_t>(start / stride);
    for (const std::uint32_t index : indices) _indices.push_back(firstIndex + index);

    // The new floats are not set, so the loop must write each vertex in full: the base and
    // `_vertexValues` add up to one stride.
    _vertices.resize(start + stride * vertices.size());
    float* out = _vertices.data() + start;
    for (const auto& [position, local, color] : vertices) {
        const Vec2 placed = pass.transform.MapPoint(position);
        const Vec2 inMask = pass.mask ? pass.mask->toShape.MapPoint(placed) : Vec2(0);
        // Coordinates within the picture are scaled into its part of the texture: 0.5 across a
        // raster that starts at 0.25 and is 0.125 wide reads at 0.3125. The unscaled ones travel
        // along too. Alpha is clamped, while colours may stay above 1.
        const float base[kBaseFloats] = {placed.x,
                                         placed.y,
                                         uv.x + local.x * uv.width,
                                         uv.y + local.y * uv.height,
                                         color.r,
                                         color.g,
                                         color.b,
                                         std::clamp(color.a, 0.0f, 1.0f),
                                         local.x,
                                         local.y,
                                         inMask.x,
                                         inMask.y};
        std::memcpy(out, base, sizeof base);
        std::ranges::copy(_vertexValues, out + kBaseFloats);
        out += stride;
    }
}

// Harmless when nothing waits. `_pending` is kept, so equal paints go on with it, and the next
// draw applies it afresh under the view that is current by then.
void Batcher::Flush() {
    if (!_indices.empty()) {
        ApplyPendingState();
        const int vectors =
            kBaseVertexVectors + _pending.shader->VertexVectors() + (_pending.mask ? kMaskVertexVectors : 0);
        _stream.Draw(_vertices, vectors, _indices);
        ++_drawCalls;
    }
    _vertices.clear();
    _indices.clear();
}

void Batcher::BindTarget(const std::optional<gl::PixelRect>& scissor) const {
    const View& view = CurrentView();
    gl::Framebuffer::Bind(view.target ? &view.target->Target() : nullptr);
    gl::SetViewport(view.viewport);
    gl::SetScissor(scissor);
}

void Batcher::ApplyPendingState() const {
    const Shader& shader = *_pending.shader;
    const gl::Program& program = shader.Program(_pending.mask != nullptr, IsWeighted(_pending.blend));
    BindTarget(_pending.scissor);
    gl::SetBlend(_pending.blend);
    program.Use();

    const auto bind = [&](std::size_t uniform, int unit, const BoundTexture& bound) {
        bound.texture->Bind(unit, bound.sampling);
        const Vec4 value(unit);
        gl::SetUniform(program.Location(uniform), Type::Texture, {&value, 1});
    };
    // The batcher's own uniforms are located after the shader's, hence the offset.
    const std::size_t ownCount = shader.Uniforms().size();
    bind(ownCount + kMainTextureUniform, kMainUnit, _pending.main);
    if (_pending.mask) bind(ownCount + kMaskTextureUniform, kMaskUnit, {_pending.mask, {}});

    const View& view = CurrentView();
    // Clip space runs from -1 to 1, so pixels are divided by half the viewport and lowered by 1:
    // in a viewport 800 wide, pixel 600 becomes 0.5. The two vectors are the rows that yield x and
    // y.
    const Vec2 half = Vec2(view.viewport.width, view.viewport.height) / 2.0f;
    const Vec2 x = view.toPixels.xAxis / half, y = view.toPixels.yAxis / half;
    const Vec2 origin = view.toPixels.origin / half - 1.0f;
    const Vec4 toClip[] = {{x.x, y.x, origin.x, 0}, {x.y, y.y, origin.y, 0}};
    gl::SetUniform(program.Location(ownCount + kToClipUniform), Type::Vec4, toClip);

    // Walks both lists in the order in which `CollectUniforms` filled them; a change to one loop
    // needs the same change in the other.
    std::span<const Vec4> values = _pending.uniforms;
    int textureIndex = 0;
    for (std::size_t i = 0; i < ownCount; ++i) {
        const ShaderProperty& uniform = shader.Uniforms()[i];
        if (uniform.type == Type::Texture) {
            bind(i, kFirstUniformUnit + textureIndex, _pending.textures[textureIndex]);
            ++textureIndex;
        } else {
            gl::SetUniform(program.Location(i), uniform.type, values.first(VectorCount(uniform)));
            values = values.subspan(VectorCount(uniform));
        }
    }
}

} // namespace yard
