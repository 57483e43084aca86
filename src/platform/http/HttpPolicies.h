#pragma once

#include <algorithm>
#include <limits>

#include "platform/http/HttpContracts.h"
#include "platform/http/TaskExtensions.h"

namespace yard {

/// Sends an operation again while its code is 400 or above, and returns the last response. A request that got no
/// answer is not repeated. One repeater must not be sent twice at the same time.
template <typename Response>
class BaseRepeater : public IHttpPolicy<Response> {
public:
    explicit BaseRepeater(std::shared_ptr<IHttpOperation<Response>> operation) : _operation(std::move(operation)) {}

    Task<std::shared_ptr<Response>> SendAsync(CancellationToken token) override {
        const auto keepAlive = this->shared_from_this();
        Reset();
        while (true) {
            const std::shared_ptr<Response> response = co_await _operation->SendAsync(token);
            if (response->ResponseCode() < HttpResponseCode::BadRequest) co_return response;
            const int delay = GetNextDelayTime();
            if (delay < 0) co_return response;
            Log::Info("[{0}] Retry to perform operation in {1} milliseconds.", "BaseRepeater", delay);
            co_await TaskExtensions::Delay(delay, token);
        }
    }

protected:
    static constexpr int kStop = -1;

    /// Milliseconds before the next send, or `kStop`.
    virtual int GetNextDelayTime() = 0;
    virtual void Reset() = 0;

private:
    std::shared_ptr<IHttpOperation<Response>> _operation;
};

/// Stops after `MaxAttempts` sends, counting the first; 0 or less is no limit.
template <typename Response>
class LimitedRepeater : public BaseRepeater<Response> {
public:
    LimitedRepeater(std::shared_ptr<IHttpOperation<Response>> operation, int maxAttempts)
        : BaseRepeater<Response>(std::move(operation)), MaxAttempts(maxAttempts) {}

    int MaxAttempts;

protected:
    /// Milliseconds before the repeat that follows send number `attempt`.
    virtual int DelayAfter(int attempt) const = 0;

private:
    int GetNextDelayTime() final {
        if (_attempt < std::numeric_limits<int>::max()) ++_attempt;
        if (MaxAttempts > 0 && _attempt >= MaxAttempts) return this->kStop;
        return DelayAfter(_attempt);
    }
    void Reset() final { _attempt = 0; }

    int _attempt = 0;
};

/// Waits the same time before every repeat.
template <typename Response>
class UniformRepeater final : public LimitedRepeater<Response> {
public:
    explicit UniformRepeater(std::shared_ptr<IHttpOperation<Response>> operation)
        : LimitedRepeater<Response>(std::move(operation), 2) {}

    /// In milliseconds.
    int Delay = 1000;

private:
    int DelayAfter(int) const override { return Delay; }
};

/// Waits `BaseDelay` longer before each repeat than before the last.
template <typename Response>
class IncrementalRepeater final : public LimitedRepeater<Response> {
public:
    explicit IncrementalRepeater(std::shared_ptr<IHttpOperation<Response>> operation)
        : LimitedRepeater<Response>(std::move(operation), 3) {}

    /// In milliseconds.
    int BaseDelay = 1000;
    /// In milliseconds; 0 is no cap.
    int MaxDelay = 0;

private:
    int DelayAfter(int attempt) const override {
        const int64_t cap = MaxDelay > 0 ? MaxDelay : std::numeric_limits<int>::max();
        return static_cast<int>(std::min(int64_t{BaseDelay} * attempt, cap));
    }
};

/// Holds an operation back until the device is online.
template <typename Response>
class InternetReachabilityWaiter final : public IHttpPolicy<Response> {
public:
    explicit InternetReachabilityWaiter(std::shared_ptr<IHttpOperation<Response>> operation)
        : _operation(std::move(operation)) {}

    Task<std::shared_ptr<Response>> SendAsync(CancellationToken token) override {
        const auto operation = _operation;
        co_await TaskExtensions::WaitForInternetReachableAsync(token);
        co_return co_await operation->SendAsync(token);
    }

private:
    std::shared_ptr<IHttpOperation<Response>> _operation;
};

// Each of the following returns the new wrapper, or the repeater it was given.

namespace HttpPolicyExtensions {

/// The operation wrapped in the policy `Policy`.
template <template <typename> class Policy, typename Operation>
auto Wrap(std::shared_ptr<Operation> operation) {
    return std::make_shared<Policy<typename Operation::Response>>(std::move(operation));
}

} // namespace HttpPolicyExtensions

namespace RepeaterExtensions {

template <typename Repeater>
auto SetMaxAttempts(std::shared_ptr<Repeater> repeater, int maxAttempts) {
    repeater->MaxAttempts = maxAttempts;
    return repeater;
}

template <typename Repeater>
auto MakeInfinity(std::shared_ptr<Repeater> repeater) {
    return SetMaxAttempts(std::move(repeater), 0);
}

} // namespace RepeaterExtensions

namespace UniformRepeaterExtensions {

using RepeaterExtensions::MakeInfinity;
using RepeaterExtensions::SetMaxAttempts;

template <typename Operation>
auto AddUniformRepeater(std::shared_ptr<Operation> operation) {
    return HttpPolicyExtensions::Wrap<UniformRepeater>(std::move(operation));
}

template <typename Response>
auto SetDelay(std::shared_ptr<UniformRepeater<Response>> repeater, int delay) {
    repeater->Delay = delay;
    return repeater;
}

} // namespace UniformRepeaterExtensions

namespace IncrementalRepeaterExtensions {

using RepeaterExtensions::MakeInfinity;
using RepeaterExtensions::SetMaxAttempts;

template <typename Operation>
auto AddIncrementalRepeater(std::shared_ptr<Operation> operation) {
    return HttpPolicyExtensions::Wrap<IncrementalRepeater>(std::move(operation));
}

template <typename Response>
auto SetBaseDelay(std::shared_ptr<IncrementalRepeater<Response>> repeater, int delay) {
    repeater->BaseDelay = delay;
    return repeater;
}

template <typename Response>
auto SetMaxDelay(std::shared_ptr<IncrementalRepeater<Response>> repeater, int delay) {
    repeater->MaxDelay = delay;
    return repeater;
}

} // namespace IncrementalRepeaterExtensions

namespace InternetReachabilityWaiterExtensions {

template <typename Operation>
auto AddInternetReachabilityWaiter(std::shared_ptr<Operation> operation) {
    return HttpPolicyExtensions::Wrap<InternetReachabilityWaiter>(std::move(operation));
}

} // namespace InternetReachabilityWaiterExtensions
} // namespace yard
