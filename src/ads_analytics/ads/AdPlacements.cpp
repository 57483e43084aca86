/*
 * Decides whether an advert may be shown at a named placement. Parameters are registered first and
 * looked up by format and name; placements then hold shared pointers to them, sorted by priority,
 * plus an optional checker asked after the parameters pass. The controller stores the placements
 * and answers for an unknown name with a stored copy of the format's default placement. The
 * builder joins both: it resolves parameter keys and an optional base placement, so whatever a
 * description refers to must be registered before it is built.
 */
#include "ads_analytics/ads/AdPlacements.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "framework/helpers/Errors.h"
#include "framework/logging/CustomDebug.h"

namespace yard {

void AdAvailabilityParametersLib::Add(AdAvailabilityParameter parameter) {
    auto& byName = _parameters[parameter.ParameterModule()];
    // Copied before the move below, since the name is still needed for the lookup and the warning.
    const std::string name = parameter.ParameterName();
    auto shared = std::make_shared<const AdAvailabilityParameter>(std::move(parameter));
    if (byName.contains(name)) {
        CustomDebug::LogWarning("Update " + EnumName(shared->ParameterModule()) + " " + "placement " + name +
                                " availability");
    }
    byName[name] = std::move(shared);
}

void AdAvailabilityParametersLib::Add(const std::vector<AdAvailabilityParameter>& parameters) {
    for (const AdAvailabilityParameter& parameter : parameters) Add(parameter);
}

AdParameterPtr AdAvailabilityParametersLib::GetAdAvailabilityParameter(AdModule module, const std::string& name) const {
    const auto format = _parameters.find(module);
    if (format == _parameters.end()) throw KeyNotFoundError("No availability parameters for " + EnumName(module));
    const auto found = format->second.find(name);
    if (found == format->second.end()) {
        throw KeyNotFoundError("No availability parameter " + name + " for " + EnumName(module));
    }
    return found->second;
}

AdPlacementSpec::AdPlacementSpec(AdModule module, std::string name, std::vector<AdParameterPtr> parameters,
                                 PlacementCheck checker)
    : _module(module), _name(std::move(name)), _parameters(std::move(parameters)), _checker(std::move(checker)) {
    Sort();
}

AdPlacementSpec::AdPlacementSpec(std::string name, const AdPlacementSpec& base,
                                 std::vector<AdParameterPtr> extraParameters, PlacementCheck checker)
    : _module(base._module), _name(std::move(name)), _parameters(std::move(extraParameters)) {
    // The extras go in ahead of the base's, and the stable sort keeps that order among equal
    // priorities: extra X at 0 with base Y at 0 and Z at 5 are asked as X, Y, Z.
    _parameters.insert(_parameters.end(), base._parameters.begin(), base._parameters.end());
    // Both checkers are held by value, so the base may be destroyed later. The wrapper is set even
    // when both are empty, and then answers true.
    _checker = [own = std::move(checker), inherited = base._checker](const std::string& placement) {
        // Both run, whatever the first says.
        const bool ownAnswer = own ? own(placement) : true;
        const bool baseAnswer = inherited ? inherited(placement) : true;
        return ownAnswer && baseAnswer;
    };
    Sort();
}

void AdPlacementSpec::Sort() {
    // Priorities lie near both ends of the 32-bit range, so they are compared, never subtracted.
    std::ranges::stable_sort(_parameters, std::less<>(), &AdAvailabilityParameter::Priority);
}

// Stops at the first refusal, so a parameter with side effects runs just when those before it
// pass. An empty list counts as available.
bool AdPlacementSpec::IsAvailableByConfig() const {
    return std::ranges::all_of(_parameters,
                               [&](const AdParameterPtr& parameter) { return parameter->IsAvailable(_name); });
}

bool AdPlacementSpec::IsAvailable() const {
    if (!IsAvailableByConfig()) return false;
    return _checker ? _checker(_name) : true;
}

void AdPlacementsController::AddPlacement(AdPlacementPtr placement) {
    // std::move is a mere cast here: the pointer is emptied inside the assignment, after both
    // subscripts have read the module and the name.
    _placements[placement->PlacementModule()][placement->PlacementName()] = std::move(placement);
}

AdPlacementPtr AdPlacementsController::GetPlacement(AdModule module, const std::string& name) const {
    const auto format = _placements.find(module);
    if (format == _placements.end()) return nullptr;
    const auto found = format->second.find(name);
    return found == format->second.end() ? nullptr : found->second;
}

bool AdPlacementsController::IsAdModuleByPlacementAvailable(AdModule module, const std::string& name) {
    const auto format = _placements.find(module);
    if (format == _placements.end() || format->second.empty()) {
        CustomDebug::LogError("Can't find " + EnumName(module) + " placement for " + name);
        return false;
    }
    if (const auto found = format->second.find(name); found != format->second.end())
        return found->second->IsAvailable();

    if (module == AdModule::Interstitial) {
        CustomDebug::LogWarning("Can't find " + EnumName(module) + " placement for " + name + ". " +
                                "Default placements configuration will be used");
    }
    const auto fallback = format->second.find(AdPlacementType::DefaultPlacement);
    if (fallback == format->second.end()) {
        CustomDebug::LogError("Can't find " + EnumName(module) + " placement for " + AdPlacementType::DefaultPlacement);
        return false;
    }
    // The copy carries the requested name, so parameters and checkers receive that name and not
    // the default's. Storing it means the next request finds it directly, and a default replaced
    // afterwards doesn't change it.
    auto copy =
        std::make_shared<const AdPlacementSpec>(name, *fallback->second, std::vector<AdParameterPtr>(), nullptr);
    format->second[name] = copy;
    return copy->IsAvailable();
}

// Uses GetPlacement, so there is no fallback: an unregistered name gives false until
// IsAdModuleByPlacementAvailable has stored a copy for it.
bool AdPlacementsController::IsAdModuleByPlacementConfigAvailable(AdModule module, const std::string& name) const {
    const AdPlacementPtr placement = GetPlacement(module, name);
    return placement && placement->IsAvailableByConfig();
}

AdPlacementPtr AdPlacementBuilder::CreatePlacementSpec(const AdPlacementModel& model) const {
    std::vector<AdParameterPtr> parameters;
    for (const std::string& key : model.AvailabilityParametersKeys()) {
        parameters.push_back(_parameters.GetAdAvailabilityParameter(model.PlacementModule(), key));
    }
    if (model.ExistedPlacementName().empty()) {
        return std::make_shared<const AdPlacementSpec>(model.PlacementModule(), model.PlacementName(),
                                                       std::move(parameters), model.PlacementAvailabilityChecker());
    }
    // The base must already be in the controller. The new placement takes the base's format and
    // copies its parameters, so replacing the base later leaves this one as it was.
    const AdPlacementPtr base = _placements.GetPlacement(model.PlacementModule(), model.ExistedPlacementName());
    if (!base) {
        throw ArgumentError(EnumName(model.PlacementModule()) + " placement with name " + model.PlacementName() +
                            " doesn't exist");
    }
    return std::make_shared<const AdPlacementSpec>(model.PlacementName(), *base, std::move(parameters),
                                                   model.PlacementAvailabilityChecker());
}

} // namespace yard
