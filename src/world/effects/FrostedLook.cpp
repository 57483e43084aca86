#include "world/effects/FrostedLook.h"

#include <limits>

#include "catalogue/GameContentNames.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace yard {

const Color FrostedLook::kFrost{0.6f, 0.84f, 1.0f, 0.6f};

void FrostedLook::OnCreate() {
    std::vector<SpriteRenderer*> sprites;
    for (SpriteRenderer* renderer : GetComponentsInChildren<SpriteRenderer>(true)) {
        // A copy of a frozen object brings the layers of the original along: they are made afresh.
        if (renderer->Owner().Name() == kLayerName) {
            Destroy(renderer->Owner());
        } else if (renderer->sprite && renderer->Enabled()) {
            sprites.push_back(renderer);
        }
    }
    const std::shared_ptr<Material> material = Resources::Load<Material>(GameAssets::FrostMaterial);
    for (const SpriteRenderer* source : sprites) {
        SceneObject& layer = SceneObject::Create(kLayerName, &source->GetTransform());
        layer.SetLayer(source->Owner().Layer());
        // Filled in before it is enabled, so that it is drawn from the first frame on.
        layer.AddComponent<SpriteRenderer>([source, &material](SpriteRenderer& frost) {
            frost.material = material;
            frost.sprite = source->sprite;
            frost.flipX = source->flipX;
            frost.flipY = source->flipY;
            frost.drawMode = source->drawMode;
            frost.size = source->size;
            frost.bordersIgnoreScale = source->bordersIgnoreScale;
            frost.sortingLayer = source->sortingLayer;
            // Just above its sprite; one already at the top of its layer shares its place.
            frost.sortingOrder = source->sortingOrder < std::numeric_limits<int>::max() ? source->sortingOrder + 1
                                                                                        : source->sortingOrder;
            frost.color = kFrost;
        });
        _layers.emplace_back(&layer);
    }
}

void FrostedLook::OnDestroy() {
    for (const Ref<SceneObject>& layer : _layers) Destroy(layer.Get());
    _layers.clear();
}

} // namespace yard
