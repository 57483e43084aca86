#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Ref.h"

namespace yard {

class WidgetView;

/// What code holds of one entry of the developer menu. The menu attaches a view made from the template of the
/// model's kind; from then on a property set here shows in the view, and an edit in the view comes back through the
/// property, which runs the change actions.
///
/// A value setter does nothing when the value is unchanged (numbers, texts and flags exactly; colours and vectors
/// approximately). Before a view of the model's own kind is attached, setters only store, and call nobody.
class WidgetModel {
public:
    /// Key of the model in the menu and in its file. Empty: the menu gives it one.
    std::string id;
    /// Null until the model is added.
    Ref<WidgetView> widgetInstance;
    /// After any value change, after the kind's own actions.
    Event<> onWidgetValueChanged;

    WidgetModel() = default;
    WidgetModel(const WidgetModel&) = delete;
    WidgetModel& operator=(const WidgetModel&) = delete;
    virtual ~WidgetModel() = default;

    /// Whether the menu saves and restores the model. Kinds that hold no value of the user's start with no.
    virtual bool ShouldBeSerialized() const { return _serialized; }
    virtual void SetShouldBeSerialized(bool serialized) { _serialized = serialized; }
    /// After the model was restored from the menu's file.
    virtual void OnDataPopulated() {}

    /// The saved members in the file's order.
    virtual void WriteJson(Json& json) const;
    /// Assigns one saved member through its property. Unknown names are skipped; a value of the wrong type throws.
    virtual void ReadMember(std::string_view name, const Json& value);

protected:
    explicit WidgetModel(bool serialized) : _serialized(serialized) {}

    /// The attached view when it is of the kind `V`.
    template <class V>
    V* ViewAs() const {
        return dynamic_cast<V*>(widgetInstance.Get());
    }

private:
    bool _serialized = true;
};

/// Equal for the menu's purposes: relative to the larger magnitude, with a floor near the smallest float.
bool NearlyEqual(float a, float b);

} // namespace yard
