#pragma once

#include <string>

#include "devmenu/widgets/WidgetModel.h"

namespace yard {

/// Switches the app between A/B-test groups and the test address of the manifest.
class AbTestModel final : public WidgetModel {
public:
    /// After the user picked a group.
    Event<> onGroupChanged;
    /// After the A/B data was reset.
    Event<> onReset;

    AbTestModel() : WidgetModel(false) {}
};

/// The app's version, build number and branch.
class BuildInfoModel final : public WidgetModel {
public:
    BuildInfoModel() : WidgetModel(false) {}

    static std::string Version();
    static std::string Build();
    static std::string Branch();
};

/// The scene's cameras, their size and distance, and the saved camera presets.
class CameraUtilitiesModel final : public WidgetModel {
public:
    CameraUtilitiesModel() : WidgetModel(false) {}
};

} // namespace yard
