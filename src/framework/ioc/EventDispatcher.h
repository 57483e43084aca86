#pragma once

#include "engine/core/PerRun.h"
#include "framework/ioc/EventAggregator.h"

/// The run's events between service modules that do not know each other. FrameworkEvents.h has the records.
namespace yard::EventDispatcher {

inline IEventAggregator& Aggregator() {
    return PerRun<EventAggregator>();
}

/// `Subscribe<ChangeSoundStateEvent>({this, &Mixer::Mute})`. Only the token can end the subscription.
template <class T>
SubscriptionToken Subscribe(Delegate<void(const T&)> action) {
    return Aggregator().AddSubscriber<T>(AsyncEventHandler<T>([action = std::move(action)](const T& event) {
        action(event);
        return Task<>();
    }));
}

/// For a handler that returns a task.
template <class T>
SubscriptionToken SubscribeAsync(const AsyncEventHandler<T>& handler) {
    return Aggregator().AddSubscriber<T>(handler);
}

inline bool Unsubscribe(const SubscriptionToken& token) {
    return Aggregator().RemoveSubscriber(token);
}

/// Runs the handlers on this thread, without waiting for their tasks.
template <class T>
void Dispatch(const T& event) {
    Aggregator().PublishEventAsync(event);
}

} // namespace yard::EventDispatcher
