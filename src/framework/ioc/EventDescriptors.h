#pragma once

#include <memory>
#include <typeinfo>

#include "engine/async/Task.h"

namespace yard {

/// Base of every framework event record.
struct IEvent {};

/// What a subscription gives back, to end it with.
class ISubscriptionToken {
public:
    virtual ~ISubscriptionToken() = default;
};

using SubscriptionToken = std::shared_ptr<ISubscriptionToken>;

/// An object that may implement any number of IEventSubscriber.
class IEventReceiver {
public:
    virtual ~IEventReceiver() = default;
};

template <class TEvent>
class IEventSubscriber : public virtual IEventReceiver {
public:
    /// Return `{}` when there is nothing to wait for.
    virtual Task<> OnHandleEventAsync(const TEvent& event) = 0;
};

template <class TEvent>
using AsyncEventHandler = Delegate<Task<>(const TEvent&)>;

/// An event of any type on its way to the subscribers.
class PublishedEvent {
public:
    template <class T>
    explicit PublishedEvent(const T& event)
        : _type(typeid(T)),
          _event(&event),
          _fits([](IEventReceiver& receiver) { return dynamic_cast<IEventSubscriber<T>*>(&receiver) != nullptr; }),
          _deliver([](IEventReceiver& receiver, const void* record) {
              return dynamic_cast<IEventSubscriber<T>&>(receiver).OnHandleEventAsync(*static_cast<const T*>(record));
          }) {}

    /// Null unless it was published as exactly a T.
    template <class T>
    const T* As() const {
        return _type == typeid(T) ? static_cast<const T*>(_event) : nullptr;
    }
    bool Fits(IEventReceiver& receiver) const { return _fits(receiver); }
    Task<> DeliverTo(IEventReceiver& receiver) const { return _deliver(receiver, _event); }

private:
    const std::type_info& _type;
    const void* _event;
    bool (*_fits)(IEventReceiver&);
    Task<> (*_deliver)(IEventReceiver&, const void*);
};

/// One subscription, which is also its own token. Two are equal when they wrap the same subscriber in the same way.
class ISubscriberDescriptor : public ISubscriptionToken {
public:
    virtual bool HandlesEvent(const PublishedEvent& event) const = 0;
    virtual Task<> PublishEventAsync(const PublishedEvent& event) const = 0;
    virtual bool Equals(const ISubscriberDescriptor& other) const = 0;
};

/// Base of the three kinds: each wraps one comparable subscriber.
template <class Subscriber>
class SubscriberDescriptor : public ISubscriberDescriptor {
public:
    explicit SubscriberDescriptor(Subscriber subscriber) : _subscriber(std::move(subscriber)) {}

    bool Equals(const ISubscriberDescriptor& other) const override {
        const auto* twin = dynamic_cast<const SubscriberDescriptor*>(&other);
        return twin && twin->_subscriber == _subscriber;
    }

protected:
    Subscriber _subscriber;
};

template <class TEvent>
class SimpleSubscriberDescriptor final : public SubscriberDescriptor<std::shared_ptr<IEventSubscriber<TEvent>>> {
public:
    using SimpleSubscriberDescriptor::SubscriberDescriptor::SubscriberDescriptor;

    bool HandlesEvent(const PublishedEvent& event) const override { return event.As<TEvent>() != nullptr; }
    Task<> PublishEventAsync(const PublishedEvent& event) const override {
        return this->_subscriber->OnHandleEventAsync(*event.As<TEvent>());
    }
};

template <class TEvent>
class DelegateSubscriberDescriptor final : public SubscriberDescriptor<AsyncEventHandler<TEvent>> {
public:
    using DelegateSubscriberDescriptor::SubscriberDescriptor::SubscriberDescriptor;

    bool HandlesEvent(const PublishedEvent& event) const override { return event.As<TEvent>() != nullptr; }
    Task<> PublishEventAsync(const PublishedEvent& event) const override {
        return this->_subscriber(*event.As<TEvent>());
    }
};

/// Takes every event whose subscriber interface its object implements.
class ComplexSubscriberDescriptor final : public SubscriberDescriptor<std::shared_ptr<IEventReceiver>> {
public:
    using SubscriberDescriptor::SubscriberDescriptor;

    bool HandlesEvent(const PublishedEvent& event) const override { return event.Fits(*_subscriber); }
    Task<> PublishEventAsync(const PublishedEvent& event) const override { return event.DeliverTo(*_subscriber); }
};

} // namespace yard
