#pragma once

#include <gmock/gmock.h>

#include "engine/widgets/RectTransform.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace yard {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '[' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ']';
}

class WidgetTest : public EngineTest {
protected:
    /// Puts the elements, a JSON list without its brackets, on a 1280 x 720 canvas whose units are pixels.
    SceneObject& Show(const std::string& elements) {
        _canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [)" + elements + "]}");
        RunFrames();
        return *_canvas;
    }

    SceneObject& Element(std::string_view name) {
        return Required(_canvas->GetTransform().FindDescendant(name)).Owner();
    }
    template <class T>
    T& Get(std::string_view name) {
        return Element(name).RequireComponent<T>();
    }
    /// On the screen, in whole pixels.
    Rect Area(std::string_view name) {
        const Rect area = Get<RectTransform>(name).ScreenRect();
        return Rect::FromMinMax(glm::round(area.Min()), glm::round(area.Max()));
    }
    void Tap(std::string_view name) { TapElement(Element(name)); }

    Ref<SceneObject> _canvas;
};

} // namespace yard
