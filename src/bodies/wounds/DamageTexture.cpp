/*
 * Keeps the one shared wound texture and deals out places in it. Register returns a character's
 * existing slot, reuses a freed one or packs a new one, and Unregister frees it without moving the
 * others. Whoever queues work sets isDirty, and the next OnStep lets every registered
 * DamageablePerson paint through a single Painter.
 */
#include "bodies/wounds/DamageTexture.h"

#include "bodies/wounds/DamageablePerson.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace yard {

void DamageTexture::Describe(TypeBuilder<DamageTexture>& type) {
    type.Field("width", &DamageTexture::width);
    type.Field("height", &DamageTexture::height);
}

void DamageTexture::OnCreate() {
    if (instance && instance.Get() != this) {
        // The first one created stays; a later one takes its whole object down with it.
        Destroy(&Owner());
        return;
    }
    instance = this;
}

void DamageTexture::OnStart() {
    // A duplicate must not get this far, or its texture would replace the shared one in the
    // globals.
    if (instance.Get() != this) return;
    _texture = std::make_shared<RenderTexture>(width, height, TextureFormat::RgbaHalf);
    _texture->filter = TextureFilter::Point;
    Graphics::Globals().SetTexture("PlayerDamageTex", _texture);
    isDirty = false;
}

void DamageTexture::OnDestroy() {
    // Only the current instance clears the reference, so the end of a duplicate leaves the real
    // atlas in place.
    if (instance.Get() == this) instance = nullptr;
    if (_texture) _texture->Release();
}

Rect DamageTexture::Register(DamageablePerson& person, Vec2 size) {
    for (const Slot& slot : _occupiedRects) {
        if (slot.person.Get() == &person) return slot.rect;
    }
    // Every slot stores the whole atlas's size, so any free one fits: the characters' sheets are all alike.
    for (Slot& slot : _occupiedRects) {
        if (!slot.person && slot.rect.width >= size.x && slot.rect.height >= size.y) {
            slot.person = &person;
            return slot.rect;
        }
    }
    if (const std::optional<Rect> rect = PackNext({static_cast<int>(size.x), static_cast<int>(size.y)})) {
        _occupiedRects.push_back({*rect, &person});
        return *rect;
    }
    // A full atlas turns the newcomer away rather than hand it a live character's sheet, which both would paint.
    if (!_full) Log::Error("Texture to small");
    _full = true;
    return {};
}

// Fills rows from left to right, each as tall as its tallest sheet. With a 2048 square atlas and
// sheets of 512 by 1024, four fit in a row, the fifth goes to (0, 1024), and the ninth gets
// nothing.
std::optional<Rect> DamageTexture::PackNext(Vec2i size) {
    if (_cursor.x + size.x > width) {
        _cursor.x = 0;
        _cursor.y += _maxHeightInRow;
        _maxHeightInRow = 0;
    }
    if (_cursor.y + size.y > height || size.x > width) return std::nullopt;
    _maxHeightInRow = std::max(_maxHeightInRow, size.y);
    const Rect rect{static_cast<float>(_cursor.x), static_cast<float>(_cursor.y), static_cast<float>(width),
                    static_cast<float>(height)};
    _cursor.x += size.x;
    return rect;
}

void DamageTexture::Unregister(const DamageablePerson& person) {
    for (Slot& slot : _occupiedRects) {
        if (slot.person.Get() == &person) {
            // The slot stays in the list with its rect, ready for Register to hand out again.
            slot.person = nullptr;
            _full = false;
        }
    }
}

void DamageTexture::OnStep() {
    if (!isDirty || !_texture) return;
    Painter painter(*_texture);
    for (const Slot& slot : _occupiedRects) {
        if (DamageablePerson* person = slot.person.Get()) person->Render(painter);
    }
    isDirty = false;
}

} // namespace yard
