/*
 * Defines the values that pass between the game, the advertising manager and the ad services:
 * formats, results, placements, shared conditions and the level-by-level offers of rewarded
 * placements. A placement carries its own check and a list of condition keys, and both its check
 * and a shared condition's check receive the placement name. The placement and condition classes
 * have no setters, so a different description means a new object. The Describe functions expose
 * the enums and the A/B settings to the type builders.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace yard {

// Forward declarations are enough because the builders appear here only as reference parameters;
// code that defines a Describe needs the full templates.
template <class T>
class TypeBuilder;
template <class E>
class EnumBuilder;

/// The ad formats.
enum class AdModule { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };

// Error is 0, so a value-initialised result reads as a failure and not as a success.
enum class AdActionResultType { Error = 0, Success = 1, Skip = 2, NoInternet = 3, NotAvailable = 4 };

enum class RewardedVideoShowingAdsState { None = 0, Rewarded = 1, FreeReward = 2 };

void Describe(EnumBuilder<AdModule>& type);
void Describe(EnumBuilder<AdActionResultType>& type);
void Describe(EnumBuilder<RewardedVideoShowingAdsState>& type);

/// Says whether an ad may be shown at the named placement.
using PlacementCheck = std::function<bool(const std::string& placement)>;

/// The placement names that the framework knows.
namespace AdPlacementType {

// These are char arrays, so == between two of them compares addresses; turn one side into a
// std::string to compare the text.
inline constexpr char GalleryOpen[] = "GalleryOpen";
inline constexpr char GalleryClose[] = "GalleryClose";
inline constexpr char SettingsOpen[] = "SettingsOpen";
inline constexpr char SettingsClose[] = "SettingsClose";
inline constexpr char Background[] = "Background";
inline constexpr char Inactivity[] = "Inactivity";
inline constexpr char BeforeResult[] = "BeforeResult";
inline constexpr char AfterResult[] = "AfterResult";
inline constexpr char InGameRestart[] = "InGameRestart";
// The text differs from the constant's name: a placement that arrives as text has to read
// 9ChestInterstitial to match.
inline constexpr char NineChests[] = "9ChestInterstitial";
inline constexpr char NextLevelSegment[] = "NextLevelSegment";
inline constexpr char DefaultPlacement[] = "Default";
inline constexpr char DefaultPlacementWithoutTimeAndMinLevelLimit[] = "Default_WithoutTimeAndMinLevelLimit";
inline constexpr char DefaultCrossPromoPlacement[] = "DefaultCrossPromo";

} // namespace AdPlacementType

/// One of the game's placements, as it is described to the advertising manager.
class AdPlacementModel {
public:
    // Describes a fresh placement: the {} that is passed on becomes an empty existed name.
    AdPlacementModel(AdModule module, std::string name, std::vector<std::string> keys, PlacementCheck checker)
        : AdPlacementModel(module, std::move(name), {}, std::move(keys), std::move(checker)) {}
    // The new name comes first and the extended one second. Both are strings, so the compiler does
    // not notice a swap.
    AdPlacementModel(AdModule module, std::string name, std::string existedName, std::vector<std::string> keys,
                     PlacementCheck checker)
        : _module(module),
          _name(std::move(name)),
          _existedName(std::move(existedName)),
          _keys(std::move(keys)),
          _checker(std::move(checker)) {}

    AdModule PlacementModule() const { return _module; }
    const std::string& PlacementName() const { return _name; }
    /// The placement of the same format that this one extends; empty for a fresh one.
    const std::string& ExistedPlacementName() const { return _existedName; }
    const std::vector<std::string>& AvailabilityParametersKeys() const { return _keys; }
    /// May be empty.
    const PlacementCheck& PlacementAvailabilityChecker() const { return _checker; }

private:
    AdModule _module;
    std::string _name;
    std::string _existedName;
    std::vector<std::string> _keys;
    PlacementCheck _checker;
};

/// A named condition that placements can share. Lower priorities are asked first.
class AdAvailabilityParameter {
public:
    // Priority falls back to 0, so a condition that must be asked before the unranked ones needs a
    // negative value.
    AdAvailabilityParameter(AdModule module, std::string name, PlacementCheck check, int priority = 0)
        : _module(module), _name(std::move(name)), _check(std::move(check)), _priority(priority) {}

    AdModule ParameterModule() const { return _module; }
    const std::string& ParameterName() const { return _name; }
    int Priority() const { return _priority; }
    // The check must not be empty, since calling an empty std::function throws
    // std::bad_function_call; a placement's own checker, by contrast, may be left out.
    bool IsAvailable(const std::string& placement) const { return _check(placement); }

private:
    AdModule _module;
    std::string _name;
    PlacementCheck _check;
    int _priority;
};

/// What a rewarded placement offers level by level: the main sequence once, then the loop.
struct AbTestRvSettings {
    using State = RewardedVideoShowingAdsState;

    // With these defaults the first eight offers are None, FreeReward, None, Rewarded, then
    // Rewarded, None, Rewarded, None: four from the main sequence and two rounds of the loop.
    std::vector<State> rewardedMain{State::None, State::FreeReward, State::None, State::Rewarded};
    std::vector<State> rewardedLoop{State::Rewarded, State::None};
    float rewardValue = 50.0f;

    static void Describe(TypeBuilder<AbTestRvSettings>& type);
};

// Ties one placement name to its settings; IAbTestRewardSettingsData hands out a list of these.
class RvPlacementAbTestData {
public:
    RvPlacementAbTestData(std::string placementName, AbTestRvSettings settings)
        : _placementName(std::move(placementName)), _settings(std::move(settings)) {}

    const std::string& PlacementName() const { return _placementName; }
    const AbTestRvSettings& RvSettings() const { return _settings; }

private:
    std::string _placementName;
    AbTestRvSettings _settings;
};

struct RewardedVideoPlacementSettings {
    // Starts as Rewarded and not as the enum's zero value, so an untouched record means a rewarded
    // ad with a reward of 0.
    RewardedVideoShowingAdsState showAdsState = RewardedVideoShowingAdsState::Rewarded;
    float reward = 0.0f;
};

} // namespace yard
