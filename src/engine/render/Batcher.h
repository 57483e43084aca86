#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Batch.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Objects.h"

namespace yard {

class RenderTexture;

/// Makes a vector's new numbers without setting them, for storage that is written right after it grows.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };

    template <class U>
    void construct(U* place) noexcept {
        ::new (static_cast<void*>(place)) U;
    }
    template <class U, class... Arguments>
    void construct(U* place, Arguments&&... arguments) {
        ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
    }
};

gl::PixelRect RoundToPixels(const Rect& pixels);
/// The smallest rectangle around the mapped one.
Rect BoxAround(const Affine& map, const Rect& rect);

/// Where a pass draws, and how its units map to pixels.
struct View {
    /// Null is the window.
    const RenderTexture* target = nullptr;
    gl::PixelRect viewport;
    /// To pixels from the viewport's bottom left.
    Affine toPixels;

    /// A view whose viewport is filled by `area`.
    static View Showing(const Rect& area, const RenderTexture* target, gl::PixelRect viewport);
};

/// A shape that limits where triangles show.
struct Mask {
    gl::Texture* texture = nullptr;
    Rect uv{0, 0, 1, 1};
    /// From the view's units to 0..1 across the shape.
    Affine toShape;
    /// The alpha at the shape's edge.
    float cutoff = 0.5f;
    bool showsOutside = false;
};

/// The `Batch` that draws with OpenGL. There is one for each context.
class Batcher final : public Batch {
public:
    Batcher();
    ~Batcher() override;
    /// Null when the display does not draw.
    static Batcher* Current();

    /// A pass lasts as long as this does.
    class ScopedPass {
    public:
        ScopedPass(Batcher& batcher, const View& view) : _batcher(batcher) { _batcher.BeginPass(view); }
        ScopedPass(const ScopedPass&) = delete;
        ~ScopedPass() { _batcher.EndPass(); }

    private:
        Batcher& _batcher;
    };

    /// See `Atlas::BeginFrame`. Restarts the count of draw calls.
    void BeginFrame(bool hurried);
    /// Passes nest: ending one resumes the one before, with its transform, clip and mask.
    void BeginPass(const View& view);
    void EndPass();
    bool IsInPass() const { return !_passes.empty(); }
    const View& CurrentView() const { return _passes.back().view; }
    /// Sets the viewport's pixels to exactly these values.
    void Clear(Color color);
    void Flush();
    int DrawCalls() const { return _drawCalls; }

    /// Returns to the identity transform, no clip and no mask.
    void ResetState();
    void SetMask(const std::optional<Mask>& mask) { _passes.back().mask = mask; }
    Mask MaskOf(const Sprite& sprite, const Affine& spriteToView);

    void SetTransform(const Affine& transform) override;
    void SetClip(std::optional<Rect> clip) override;
    float PixelsPerUnit() const override;
    Rect VisibleRect() const override;
    void DrawTriangles(const Paint& paint, std::span<const Vertex> vertices,
                       std::span<const std::uint32_t> indices) override;
    void DrawQuads(const Paint& paint, std::span<const Vertex> vertices) override;
    void DrawRect(const Paint& paint, const Rect& rect, Color color) override;
    void DrawText(const TextLayout& text, Color tint, const TextOutline& outline, const Paint& paint) override;

private:
    struct Pass {
        View view;
        Affine transform;
        /// `view.toPixels` after `transform`.
        Affine localToPixels;
        std::optional<gl::PixelRect> scissor;
        std::optional<Mask> mask;
    };

    struct BoundTexture {
        gl::Texture* texture = nullptr;
        gl::Sampling sampling;

        bool operator==(const BoundTexture&) const = default;
    };

    /// A paint's picture, found or made on the graphics card.
    struct Picture {
        AtlasEntry entry;
        gl::Sampling sampling;
        bool isPlain = false;
        bool hasGutter = false;
        /// What the triangles it was chosen for cover.
        float areaPixels = 0;
    };

    /// All that the triangles of one draw call have in common.
    struct DrawState {
        const Shader* shader = nullptr;
        BlendMode blend = BlendMode::Alpha;
        std::optional<gl::PixelRect> scissor;
        BoundTexture main;
        gl::Texture* mask = nullptr;
        /// Those of the shader's uniforms, in order.
        std::vector<BoundTexture> textures;
        std::vector<Vec4> uniforms;

        bool operator==(const DrawState&) const = default;
    };

    Rect VisibleLocalRect() const override;

    /// `pixelsAcross` is the size on the target of the whole picture.
    Picture ResolvePicture(const Paint& paint, Vec2 pixelsAcross, gl::Sampling repeat = {});
    Picture ResolvePicture(const Paint& paint, std::span<const Vertex> vertices,
                           std::span<const std::uint32_t> indices);

    /// Readies the batch for triangles of this paint, drawing what waits if they cannot join it.
    /// `coversMuch` trades batching for a cheaper fill.
    void Prepare(const Paint& paint, const Picture& picture, bool coversMuch = false, bool opaqueColor = false);
    void CollectUniforms(const Paint& paint);
    void CollectVertexValues(const Paint& paint, const Picture& picture);
    void Append(const Picture& picture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    void AppendRect(const Picture& picture, const Rect& rect, const Rect& part, Color color);
    void DrawGlyphs(const TextLayout& text, Color tint, const TextOutline* outline, const Paint& paint);
    void BindTarget(const std::optional<gl::PixelRect>& scissor) const;
    void ApplyPendingState() const;

    Atlas _atlas;
    gl::TriangleStream _stream;
    Shader _plainShader;
    std::vector<Pass> _passes;

    DrawState _pending;
    DrawState _next;
    /// Keeps the pending shader alive.
    std::shared_ptr<Shader> _pendingShader;
    /// What follows the base of each vertex that is appended now.
    std::vector<float> _vertexValues;
    /// Grows without zeroing what Append writes over at once: a crowd's limbs bring a megabyte of vertices a frame.
    std::vector<float, UninitialisedAllocator<float>> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _quadIndices;
    int _drawCalls = 0;
};

} // namespace yard
