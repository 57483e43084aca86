/*
 * Queues a character's wounds by limb and draws them as quads into its part of the atlas. Init
 * must obtain a slot before anything is queued; ApplyDamage calls it for each wound, then marks
 * the atlas dirty. The atlas later calls Render, which wipes a newly taken slot once, paints the
 * queued wounds and empties the queues. The painted texture is therefore the lasting record, and
 * the queues hold only what has come in since the last painting.
 */
#include "bodies/wounds/DamageablePerson.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bodies/character/FaceController.h"
#include "bodies/wounds/DamageTexture.h"
#include "engine/core/PerRun.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace yard {

namespace {

/// Spans -1..1 both ways, the span of the painter's viewport.
/// Made by each run: a mesh is an object, and one kept from an earlier run would shift the run's count of objects.
const Mesh& Quad() {
    struct QuadMesh {
        Mesh mesh;
        QuadMesh() {
            mesh.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}};
            // The texture's v runs against y: the corners at y = -1 have v = 1.
            mesh.uvs = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};
            mesh.parts = {{0, 1, 2, 1, 3, 2}};
        }
    };
    return PerRun<QuadMesh>().mesh;
}

const PropertyId& DamageAtlasUV() {
    static const PropertyId id("_DamageAtlasUV");
    return id;
}

} // namespace

void DamageablePerson::Describe(TypeBuilder<DamageablePerson>& type) {
    type.Field("material", &DamageablePerson::material);
    type.Field("materialHematomas", &DamageablePerson::materialHematomas);
    type.Field("materialHeal", &DamageablePerson::materialHeal);
    type.Field("faceController", &DamageablePerson::faceController);
    type.Field("damageRadiusCoefficient", &DamageablePerson::damageRadiusCoefficient);
}

void DamageablePerson::OnCreate() {
    if (const FaceController* face = faceController.Get()) {
        _headSprites = {face->idleSprite, face->blinkSprite, face->desorientationSprite, face->painSprite,
                        face->deadSprite};
        // Missing face sprites are dropped here because Render dereferences each entry without a
        // check.
        std::erase(_headSprites, nullptr);
    }
}

void DamageablePerson::OnDestroy() {
    // Frees the slot for another character. The atlas may already be gone, hence the check.
    if (DamageTexture* atlas = DamageTexture::instance.Get()) atlas->Unregister(*this);
}

void DamageablePerson::ApplyDamage(std::span<const DamageInfo> wounds) {
    for (const DamageInfo& wound : wounds) {
        if (!wound.renderer) continue;
        Init(*wound.renderer);
        // Without a sheet in the atlas (it is full) there is nowhere to paint the wound.
        if (!_hasSlot) continue;
        // Grouping by renderer lets Render set the viewport once per sprite instead of once per
        // wound.
        _groupedDamages[wound.renderer].push_back(wound);
    }
    if (DamageTexture* atlas = DamageTexture::instance.Get()) atlas->isDirty = true;
}

void DamageablePerson::Init(SpriteRenderer& limb) {
    DamageTexture* atlas = DamageTexture::instance.Get();
    if (!_hasSlot && atlas && limb.sprite && limb.sprite->SourceTexture()) {
        // The first limb with a texture sets the sheet size for the whole character, so all its
        // limbs must share one sheet.
        _textureSize = limb.sprite->SourceTexture()->Size();
        _rectInTexture = atlas->Register(*this, _textureSize);
        // An empty rect means a full atlas. _hasSlot stays false, so the next call tries again and
        // can take a slot freed meanwhile.
        if (_rectInTexture.width <= 0) return;
        // A slot may come from a character that has gone, with its wounds still in it: it is wiped before the
        // newcomer is drawn, wounded or not.
        _clear = true;
        _hasSlot = true;
        atlas->isDirty = true;
    }
    if (!_hasSlot || _rectInTexture.width <= 0 || _rectInTexture.height <= 0) return;
    // The sheet's share of the atlas, then its corner as a fraction of it: a 512 by 1024 sheet at
    // (512, 0) in a 2048 square atlas gives 0.25, 0.5, 0.25, 0.
    limb.properties.SetVector(DamageAtlasUV(),
                              {_textureSize.x / _rectInTexture.width, _textureSize.y / _rectInTexture.height,
                               _rectInTexture.x / _rectInTexture.width, _rectInTexture.y / _rectInTexture.height});
}

void DamageablePerson::Render(Painter& painter) {
    if (!_hasSlot) return;
    if (_clear) {
        painter.SetViewport({_rectInTexture.x, _rectInTexture.y, _textureSize.x, _textureSize.y});
        painter.Clear(Color::Black());
        // Wiping again at a later painting would erase the wounds already there.
        _clear = false;
    }
    for (auto& [renderer, wounds] : _groupedDamages) {
        if (wounds.empty()) continue;
        if (renderer && renderer->sprite) {
            const Sprite& shown = *renderer->sprite;
            Paint(painter, shown, wounds);
            // A wound on one face shows on all of them.
            const bool isFace =
                std::ranges::any_of(_headSprites, [&](const auto& face) { return face.get() == &shown; });
            if (isFace) {
                for (const auto& face : _headSprites) {
                    if (face.get() != &shown) Paint(painter, *face, wounds);
                }
            }
        }
        // Emptied even if the renderer has no sprite, so those wounds are dropped rather than kept
        // for later. The entry stays for the limb's next wound.
        wounds.clear();
    }
    std::erase_if(_groupedDamages, [](const auto& entry) { return !entry.first; });
}

void DamageablePerson::Paint(Painter& painter, const Sprite& sprite, std::span<const DamageInfo> wounds) const {
    const Rect& pixels = sprite.TextureRect();
    // The sprite's place on the sheet, shifted by the slot's corner and widened by one pixel on
    // each side: a 64 by 128 sprite at (100, 40) in a slot at (512, 0) gives (611, 39, 66, 130).
    painter.SetViewport(
        {_rectInTexture.x + pixels.x - 1, _rectInTexture.y + pixels.y - 1, pixels.width + 2, pixels.height + 2});
    const Box bounds = sprite.LocalBounds();
    const Vec2 low = bounds.Min();
    const Vec2 high = bounds.Max();
    // The sum of the two distances equals the sprite's width as long as its bounds enclose the
    // origin; the same goes for the height.
    const float kx = 1 / (std::abs(low.x) + std::abs(high.x));
    const float ky = 1 / (std::abs(low.y) + std::abs(high.y));
    PropertyBlock block;
    for (const DamageInfo& wound : wounds) {
        block.SetFloat("_DamageMult", wound.damage);
        // Set for Charring only; a Burn is drawn with 0 like the rest.
        block.SetFloat("_DamageBurn", wound.type == DamageType::Charring ? 1.0f : 0.0f);
        const float r = wound.radius * damageRadiusCoefficient;
        // Sprite rectangles and texture coordinates both run up here, so the slot is not mirrored.
        const glm::vec3 at(2 * kx * (wound.position.x - low.x) - 1, 2 * ky * (wound.position.y - low.y) - 1, 0);
        // Scales first, then moves, so the mark stays centred on the wound. The quad is 2 wide, as
        // is the viewport, so `r` is the full width of the mark: 0.2 on a sprite 1 unit wide
        // covers a fifth of it.
        const glm::mat4 matrix = glm::scale(glm::translate(glm::mat4(1), at), glm::vec3(kx * r, ky * r, 1));
        painter.DrawMesh(Quad(), matrix, MaterialFor(wound.type), &block);
    }
}

const Material* DamageablePerson::MaterialFor(DamageType type) const {
    switch (type) {
        case DamageType::Heal: return materialHeal.get();
        case DamageType::Hematoma: return materialHematomas.get();
        // The remaining kinds share one material and differ by the values set in the block.
        default: return material.get();
    }
}

} // namespace yard
