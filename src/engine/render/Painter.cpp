/*
 * Opens a pass on the target texture in the constructor and ends it in the destructor; the drawing
 * calls in between go to that pass. The batcher is looked up once, and when there is none the
 * methods return without effect.
 */
#include "engine/render/Painter.h"

#include "engine/render/Batcher.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace yard {
namespace {

// Corner at -1 and a size of 2, so it reaches 1 on both axes.
const Rect kClipSpace{-1, -1, 2, 2};

} // namespace

Painter::Painter(RenderTexture& target) : _target(target), _batcher(Batcher::Current()) {
    if (_batcher) _batcher->BeginPass(View::Showing(kClipSpace, &_target, {0, 0, _target.Width(), _target.Height()}));
}

Painter::~Painter() {
    if (_batcher) _batcher->EndPass();
}

void Painter::SetViewport(const Rect& pixels) {
    if (!_batcher) return;
    // The viewport is part of the view given to `BeginPass`, so changing it takes a new pass.
    _batcher->EndPass();
    _batcher->BeginPass(View::Showing(kClipSpace, &_target, RoundToPixels(pixels)));
}

void Painter::Clear(Color color) {
    if (_batcher) _batcher->Clear(color);
}

void Painter::DrawMesh(const Mesh& mesh, const glm::mat4& matrix, const Material* material,
                       const PropertyBlock* properties) {
    if (!_batcher) return;
    for (int part = 0; part < std::ssize(mesh.parts); ++part) {
        mesh.Draw(*_batcher, {.material = material, .properties = properties}, part, matrix);
    }
}

void Painter::DrawTexture(const Texture& texture, const Material* material) {
    if (_batcher) _batcher->DrawRect({.texture = &texture, .material = material}, kClipSpace, Color::White());
}

} // namespace yard
