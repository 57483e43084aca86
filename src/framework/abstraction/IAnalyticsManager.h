/*
 * Sets out the layers of analytics: the game reports to IAnalyticsManager, while
 * IAnalyticsProcessor starts the IAnalyticsService wrappers and passes reports on to them. All
 * three are assembled from the small reporting interfaces, and a wrapper has only the plain forms
 * because it is itself the target. The using declarations matter: overloads of one name that come
 * from different bases are ambiguous in a call unless they are brought into the same class.
 * IEventsSamplingService answers separately which events are held back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/abstraction/IEventLogger.h"
#include "framework/init_queue/IInitializable.h"

namespace yard {

/// Identifies one installation of the app.
struct InstallData {
    std::string uid;
    // Plain text and not a DateTime, so this type neither checks its format nor can compare two
    // dates by time.
    std::string date;
};

/// The game's one door to analytics.
class IAnalyticsManager : public IEventLogger,
                          public ITypedEventLogger,
                          public IMultipleTypedEventLogger,
                          public IConversionEventLogger,
                          public ITypedConversionEventLogger,
                          public IImpressionEventLogger,
                          public ITypedImpressionEventLogger,
                          public IUserPropertySetter,
                          public ITypedUserPropertySetter,
                          public IMultipleTypedUserPropertySetter {
public:
    using IConversionEventLogger::SendConversionEvent;
    using IEventLogger::SendEvent;
    using IImpressionEventLogger::SendImpressionEvent;
    using IMultipleTypedEventLogger::SendEvent;
    using IMultipleTypedUserPropertySetter::SetUserProperty;
    using ITypedConversionEventLogger::SendConversionEvent;
    using ITypedEventLogger::SendEvent;
    using ITypedImpressionEventLogger::SendImpressionEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;
};

/// The wrapper of one analytics or attribution service.
class IAnalyticsService : public ServicesInitialization::IInitializable,
                          public IEventLogger,
                          public IConversionEventLogger,
                          public IImpressionEventLogger,
                          public IUserPropertySetter {
public:
    /// True when events may be handed over on a worker.
    virtual bool IsAsyncWorkAvailable() const = 0;
    virtual void SetDeviceId(const std::string& userId) = 0;
    // Takes the uid and the date together, so a wrapper does not see one without the other.
    virtual void SetInstallData(const InstallData& installData) = 0;
};

using AnalyticsServiceList = std::vector<std::shared_ptr<IAnalyticsService>>;

/// Starts the analytics services and passes reports on to them.
class IAnalyticsProcessor : public virtual IInitializationResultNotifier,
                            public IEventLogger,
                            public ITypedEventLogger,
                            public IConversionEventLogger,
                            public ITypedConversionEventLogger,
                            public IImpressionEventLogger,
                            public ITypedImpressionEventLogger,
                            public IUserPropertySetter,
                            public ITypedUserPropertySetter {
public:
    using IConversionEventLogger::SendConversionEvent;
    using IEventLogger::SendEvent;
    using IImpressionEventLogger::SendImpressionEvent;
    using ITypedConversionEventLogger::SendConversionEvent;
    using ITypedEventLogger::SendEvent;
    using ITypedImpressionEventLogger::SendImpressionEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;

    // The list is only borrowed for the call; copies of its shared pointers keep the wrappers
    // alive after the caller's list is gone.
    virtual void Initialize(const AnalyticsServiceList& analyticsServices) = 0;

    /// The wrapper of exactly this class, or null.
    virtual std::shared_ptr<IAnalyticsService> GetService(TypeId type) = 0;
    // Const, so it can be asked through a const processor, which GetService does not allow.
    virtual bool HasService(TypeId type) const = 0;

    // The lookup wants the exact class, so GetService<IAnalyticsService>() does not find a wrapper
    // derived from it. A missing wrapper gives null, which passes through the cast, so test the
    // result.
    template <class T>
    std::shared_ptr<T> GetService() {
        return std::dynamic_pointer_cast<T>(GetService(TypeIdOf<T>()));
    }

    // Shares its name with the virtual form. A class that overrides that form hides this template
    // for calls made through the class itself, unless it adds a using declaration.
    template <class T>
    bool HasService() const {
        return HasService(TypeIdOf<T>());
    }
};

// Offers the service list for reading only; unlike the advertising settings it has no setters, so
// the implementing class has to supply the list.
class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;
    // Returns a reference, so the implementation must keep the list in storage that outlives the
    // call and not build it as a local.
    virtual const AnalyticsServiceList& Services() const = 0;
};

/// Decides which events this installation keeps from which analytics service.
class IEventsSamplingService {
public:
    virtual ~IEventsSamplingService() = default;
    // Modules are named by text here and not by TypeId, so the caller and the sampling rules must
    // agree on the spelling.
    virtual bool IsBlockingEventsEnabledForModule(const std::string& moduleName) = 0;
    virtual std::vector<std::string> FindBlockedEventsListForModule(const std::string& moduleName) = 0;
};

} // namespace yard
