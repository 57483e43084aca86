#pragma once

#include <memory>

#include "devmenu/widgets/NullableWidget.h"
#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"

namespace yard {

/// The sample scene of the tabbed menu: every kind of widget on four tabs, each change written to the log, values
/// kept between runs.
class TestDevContent final : public Component {
public:
    Ref<Transform> objectToTransform;

    static void Describe(TypeBuilder<TestDevContent>& type);

    const std::shared_ptr<ColorModel>& GetColorModel() const { return _colorModel; }

private:
    void OnStart() override;
    void FillFirstTab(int tab);
    void FillSecondTab(int tab);
    void FillThirdTab(int tab);
    void FillFourthTab(int tab);

    std::shared_ptr<ColorModel> _colorModel;
    std::unique_ptr<NullableWidget<InputModel>> _nullableInput;
    std::unique_ptr<NullableWidget<ColorModel>> _nullableColor;
};

/// Turns its object steadily.
class Rotator final : public Component {
public:
    /// Euler degrees per second.
    Vec3 speed{0, 0, 45};

    static void Describe(TypeBuilder<Rotator>& type);

private:
    void OnFrame() override;
};

/// Hops its object to random points of a disc around the origin, so that a trail is drawn.
class TrailMover final : public Component {
public:
    float radius = 1.2f;
    float delay = 0.8f;

    static void Describe(TypeBuilder<TrailMover>& type);

private:
    void OnStart() override;
    Routine Move();
};

} // namespace yard
