#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/abstraction/IAbTestData.h"
#include "framework/helpers/Version.h"

namespace yard {

template <class T>
class TypeBuilder;

/// Lets a manifest switch the app off.
struct RemoteAvailabilityAbTestData : virtual IAbTestData {
    bool isApplicationEnabled = true;
    bool isAppsflyerInitializationEnabled = true;

    static void Describe(TypeBuilder<RemoteAvailabilityAbTestData>& type);
};

/// The share of installations that keep the listed events from one analytics service.
struct SamplingAbTestData : virtual IAbTestData {
    int samplingDropPercent = 95;
    std::vector<std::string> samplingDropEvents;

    SamplingAbTestData();
    static void Describe(TypeBuilder<SamplingAbTestData>& type);
};

struct ModulesSamplingAbTestData : virtual IAbTestData {
    bool isSamplingMigrationAllowed = false;
    /// By the full class name of the analytics service.
    OrderedMap<std::string, SamplingAbTestData> samplingTestDataPerModule;

    ModulesSamplingAbTestData();
    static void Describe(TypeBuilder<ModulesSamplingAbTestData>& type);
};

/// Chooses between the tracking popup and the consent popup by the system's version.
class AbTestPopupData : public virtual IAbTestData {
public:
    static constexpr char DefaultTargetIosVersion[] = "14.5";
    static constexpr char DefaultCurrentIosVersion[] = "1.0";

    static void Describe(TypeBuilder<AbTestPopupData>& type);

    std::string AttPopupTargetIosVersion() const { return _target.ToString(); }
    /// Throws FormatError, and keeps the old target, unless the text is a version of two to four numbers.
    void SetAttPopupTargetIosVersion(const std::string& text) { _target = Version::Parse(text); }
    const Version& CurrentIosVersion() const { return _current; }
    bool IsShowAttPopup() const { return _current >= _target; }
    bool IsShowGdprPopup() const { return _current < _target; }

private:
    Version _target = Version::Parse(DefaultTargetIosVersion);
    Version _current = Version::Parse(DefaultCurrentIosVersion);
};

} // namespace yard
