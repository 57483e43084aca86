#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "framework/ioc/EventDescriptors.h"

namespace yard {

/// A set of subscriptions. Adding an equal one again keeps the first; a null subscriber gives no token.
class ISubscribersCollection {
public:
    using Descriptor = std::shared_ptr<ISubscriberDescriptor>;

    virtual ~ISubscribersCollection() = default;

    virtual int SubscribersCount() const = 0;

    template <class T>
    SubscriptionToken AddSubscriber(const std::shared_ptr<IEventSubscriber<T>>& subscriber) {
        return Add(Wrap<SimpleSubscriberDescriptor<T>>(subscriber));
    }
    template <class T>
    SubscriptionToken AddSubscriber(const AsyncEventHandler<T>& handler) {
        return Add(Wrap<DelegateSubscriberDescriptor<T>>(handler));
    }
    SubscriptionToken AddSubscriber(const std::shared_ptr<IEventReceiver>& object) {
        return Add(Wrap<ComplexSubscriberDescriptor>(object));
    }

    /// Each says whether the subscription was there.
    bool RemoveSubscriber(const SubscriptionToken& token) {
        return Remove(std::dynamic_pointer_cast<ISubscriberDescriptor>(token));
    }
    template <class T>
    bool RemoveSubscriber(const std::shared_ptr<IEventSubscriber<T>>& subscriber) {
        return Remove(Wrap<SimpleSubscriberDescriptor<T>>(subscriber));
    }
    template <class T>
    bool RemoveSubscriber(const AsyncEventHandler<T>& handler) {
        return Remove(Wrap<DelegateSubscriberDescriptor<T>>(handler));
    }
    bool RemoveSubscriber(const std::shared_ptr<IEventReceiver>& object) {
        return Remove(Wrap<ComplexSubscriberDescriptor>(object));
    }

private:
    /// Both accept null.
    virtual Descriptor Add(const Descriptor& descriptor) = 0;
    virtual bool Remove(const Descriptor& descriptor) = 0;

    template <class Kind, class Subscriber>
    static Descriptor Wrap(const Subscriber& subscriber) {
        return subscriber ? std::make_shared<Kind>(subscriber) : nullptr;
    }
};

/// Remembers the subscriptions made through it, and ends them when it is disposed.
class IEventAggregatorScope : public ISubscribersCollection, public IDisposable {};

class IEventAggregator : public ISubscribersCollection {
public:
    /// Starts the handlers of exactly T on this thread, in order of subscription; one that throws ends the round.
    /// The task ends when all of theirs have. Handlers that wait need the main thread.
    template <class T>
    Task<> PublishEventAsync(const T& event) {
        return Publish(PublishedEvent(event));
    }
    template <class T>
    Task<> PublishEventAsync(const std::shared_ptr<T>& event) {
        return event ? PublishEventAsync(*event) : Task<>();
    }

    /// The scope may outlive the aggregator; its subscriptions then end with the aggregator.
    virtual std::shared_ptr<IEventAggregatorScope> CreateScope() = 0;

private:
    virtual Task<> Publish(const PublishedEvent& event) = 0;
};

/// Typed publish and subscribe, safe on any thread.
class EventAggregator final : public IEventAggregator {
public:
    int SubscribersCount() const override;
    std::shared_ptr<IEventAggregatorScope> CreateScope() override;

private:
    class Scope;
    /// What the aggregator's scopes share with it, so that a scope left over after the aggregator is still sound.
    struct Subscribers {
        /// Guards the tokens of the scopes too, so there is no order of locks to get wrong.
        std::recursive_mutex mutex;
        std::vector<Descriptor> all;

        Descriptor Add(const Descriptor& descriptor);
        bool Remove(const Descriptor& descriptor);
    };

    Descriptor Add(const Descriptor& descriptor) override { return _subscribers->Add(descriptor); }
    bool Remove(const Descriptor& descriptor) override { return _subscribers->Remove(descriptor); }
    Task<> Publish(const PublishedEvent& event) override;

    std::shared_ptr<Subscribers> _subscribers = std::make_shared<Subscribers>();
};

} // namespace yard
