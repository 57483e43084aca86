#pragma once

#include <memory>
#include <vector>

#include "devmenu/widgets/WidgetModel.h"

namespace yard::schemes {
class ColorScheme;
}

namespace yard {

/// The colour-scheme editor of the menu. Its value is the editor's working copies of the schemes.
class ColorSchemeModel final : public WidgetModel {
public:
    ColorSchemeModel();

    /// Null without a scheme editor view.
    const std::vector<std::shared_ptr<schemes::ColorScheme>>* ColorSchemes() const;
    /// Applies saved colours to the working copies: schemes and presets by id. Throws for a scheme id without a
    /// copy.
    void PopulateData(const Json& colorSchemes);

    void WriteJson(Json& json) const override;
};

} // namespace yard
