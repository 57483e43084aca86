#pragma once

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"

namespace yard {

class Label;
class TumblerModel;
class TumblerView;

/// The menu's message box, with a "don't show again" switch. The template binds its close control to `Hide`.
class Popup final : public Component {
public:
    Ref<Label> text;
    Ref<TumblerView> dontShowTumbler;
    /// Made on the first show.
    std::shared_ptr<TumblerModel> tumblerModel;
    /// Told on hiding whether the user asked not to see the message again.
    Delegate<void(bool)> callback;

    static void Describe(TypeBuilder<Popup>& type);

    void Show(const std::string& message, Delegate<void(bool)> onHidden = {});
    void Hide();
};

/// Keeps a panel inside the part of the screen that no notch or rounded corner covers.
class SafeArea final : public Component {
public:
    Ref<RectTransform> Panel;
    Rect LastSafeArea{0, 0, 0, 0};

    static void Describe(TypeBuilder<SafeArea>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Refresh();
};

} // namespace yard
