#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "bodies/wounds/DamageInfo.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace yard {

class FaceController;
class Material;
class Painter;
class Sprite;

/// Collects the wounds of a character's limbs and paints them into the character's slot of the wound atlas, at the
/// place that each limb has in the character's sprite sheet.
class DamageablePerson final : public Component {
public:
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> materialHematomas;
    std::shared_ptr<Material> materialHeal;
    /// A wound on one of its faces is painted on all of them.
    Ref<FaceController> faceController;
    float damageRadiusCoefficient = 1;

    static void Describe(TypeBuilder<DamageablePerson>& type);

    /// They are painted in the next physics step.
    void ApplyDamage(std::span<const DamageInfo> wounds);
    /// Takes a slot if it has none yet, and tells the renderer where that lies.
    void Init(SpriteRenderer& limb);
    void Render(Painter& painter);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void Paint(Painter& painter, const Sprite& sprite, std::span<const DamageInfo> wounds) const;
    const Material* MaterialFor(DamageType type) const;

    /// The slot's corner, with the size of the whole atlas.
    Rect _rectInTexture;
    Vec2 _textureSize;
    std::vector<std::shared_ptr<Sprite>> _headSprites;
    std::map<Ref<SpriteRenderer>, std::vector<DamageInfo>> _groupedDamages;
    bool _hasSlot = false;
    bool _clear = true;
};

} // namespace yard
