#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class LoopManager;
class MessageBus;

/// One unit of a scripted sequence: an entry action, a check each frame, and an exit action. Steps are read from
/// content, injected when their sequence starts, and run at most once. A finished step is published on the bus.
class Step : public Object {
public:
    /// Its failure makes the whole sequence fail.
    bool isMandatory = false;
    bool isSendAnalyticEvent = false;
    std::string analyticsId;

    /// Exactly one of these is raised, once.
    Event<Step&> stepSucceeded;
    Event<Step&> stepFailed;

    static void Describe(TypeBuilder<Step>& type);
    void Construct(LoopManager& loopManager, MessageBus& bus);

    bool IsRunning() const { return _isRunning; }
    bool IsFinished() const { return _isFinished; }
    bool IsFailed() const { return _isFailed; }

    /// The step may finish inside this call.
    void Run();
    /// Ends a running step early, as succeeded.
    void Interrupt();

protected:
    /// Neither does anything once the step has finished.
    void CallSuccess() { Finish(); }
    void CallFailure(std::string_view reason = {});
    void Report(bool success) { success ? CallSuccess() : CallFailure(); }

private:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnInterrupt() {}

    void Update();
    void Finish();

    LoopManager* _loopManager = nullptr;
    MessageBus* _bus = nullptr;
    bool _isRunning = false;
    bool _isFinished = false;
    bool _isFailed = false;
    bool _isUpdateRunning = false;
};

using Steps = std::vector<std::shared_ptr<Step>>;

} // namespace yard
