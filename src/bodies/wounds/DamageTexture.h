#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace yard {

class DamageablePerson;
class RenderTexture;

/// The scene's wound atlas: one texture, with a slot for each wounded character, that wounds are only ever added to.
/// Red holds how deep the skin is opened, green how charred it is and blue how bruised.
class DamageTexture final : public Component {
public:
    static inline Ref<DamageTexture> instance;

    /// Whole multiples of the characters' sheets, which all have one size.
    int width = 2048;
    int height = 2048;
    /// Wounds are waiting to be painted.
    bool isDirty = false;

    static void Describe(TypeBuilder<DamageTexture>& type);

    /// The corner of the person's slot, with the size of the whole atlas; an empty rect while the atlas is full.
    Rect Register(DamageablePerson& person, Vec2 size);
    void Unregister(const DamageablePerson& person);

private:
    struct Slot {
        Rect rect;
        Ref<DamageablePerson> person;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroy() override;

    /// Room for a new sheet; none once the atlas is full.
    std::optional<Rect> PackNext(Vec2i size);

    std::vector<Slot> _occupiedRects;
    Vec2i _cursor{0, 0};
    int _maxHeightInRow = 0;
    /// A newcomer was turned away, and no slot has come free since: said once.
    bool _full = false;
    std::shared_ptr<RenderTexture> _texture;
};

} // namespace yard
