/*
 * Splits analytics reporting into small interfaces, one for each pairing of a report kind with a
 * way to address it. Events, conversions, impressions and user properties each have a plain and a
 * typed form; events and user properties can also go to a list of classes. A class combines just
 * the interfaces it needs. Plain events carry text values, while conversions keep the type of each
 * value.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/ioc/TypeId.h"

// The ways to report to analytics. A plain form reaches every analytics service, a typed form only the services of the
// given classes.
namespace yard {

using EventParameters = OrderedMap<std::string, std::string>;
/// `std::monostate` is a parameter without a value.
using ConversionValue = std::variant<std::monostate, std::string, bool, std::int64_t, float, double>;
using ConversionParameters = OrderedMap<std::string, ConversionValue>;

class IEventLogger {
public:
    // Virtual here and in the interfaces below, so that a class combining several of them can be
    // deleted through a pointer to one of them.
    virtual ~IEventLogger() = default;
    // A default argument follows the static type of the call, so an override that leaves it out
    // must be given parameters when called directly.
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

class ITypedEventLogger {
public:
    virtual ~ITypedEventLogger() = default;
    virtual void SendEvent(TypeId type, const std::string& eventName, const EventParameters& parameters = {}) = 0;
};

class IMultipleTypedEventLogger {
public:
    virtual ~IMultipleTypedEventLogger() = default;
    // Reaches several classes in one call, for example with a vector of TypeIdOf<A>() and
    // TypeIdOf<B>().
    virtual void SendEvent(const std::vector<TypeId>& types, const std::string& eventName,
                           const EventParameters& parameters = {}) = 0;
};

class IConversionEventLogger {
public:
    virtual ~IConversionEventLogger() = default;
    // There is no default, so pass an empty map when there are no parameters. Build text values as
    // std::string and whole numbers as std::int64_t: older standard libraries turn a string
    // literal into the bool alternative and reject a plain int as ambiguous.
    virtual void SendConversionEvent(const std::string& eventName, const ConversionParameters& parameters) = 0;
};

class ITypedConversionEventLogger {
public:
    virtual ~ITypedConversionEventLogger() = default;
    virtual void SendConversionEvent(TypeId type, const std::string& eventName,
                                     const ConversionParameters& parameters) = 0;
};

class IImpressionEventLogger {
public:
    virtual ~IImpressionEventLogger() = default;
    // The JSON, the identifier and the revenue stand in the same order as in
    // IEventAds::OnImpressionDataReceive. No currency goes with the revenue, so both sides must
    // agree on it.
    virtual void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                                     const std::string& adIdentifier, float revenue, const std::string& sessionId) = 0;
};

class ITypedImpressionEventLogger {
public:
    virtual ~ITypedImpressionEventLogger() = default;
    virtual void SendImpressionEvent(TypeId type, const std::string& eventName, const std::string& impressionJsonData,
                                     const std::string& adIdentifier, float revenue, const std::string& sessionId) = 0;
};

class IUserPropertySetter {
public:
    virtual ~IUserPropertySetter() = default;
    // Values are text, so numbers and switches have to be converted first, in one fixed format.
    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
};

class ITypedUserPropertySetter {
public:
    virtual ~ITypedUserPropertySetter() = default;
    virtual void SetUserProperty(TypeId type, const std::string& propertyName, const std::string& propertyValue) = 0;
};

class IMultipleTypedUserPropertySetter {
public:
    virtual ~IMultipleTypedUserPropertySetter() = default;
    virtual void SetUserProperty(const std::vector<TypeId>& types, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

} // namespace yard
