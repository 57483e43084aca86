/*
 * Drives a step's life: Run enters it and hooks it to the tick loop, and success, failure and
 * interruption all end in Finish, which leaves the step, unhooks it and tells the listeners.
 */
#include "shell/steps/Step.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeBuilder.h"
#include "world/loop/LoopManager.h"

namespace yard {

void Step::Describe(TypeBuilder<Step>& type) {
    type.Field("IsMandatory", &Step::isMandatory);
    type.Field("IsSendAnalyticEvent", &Step::isSendAnalyticEvent);
    type.Field("AnalyticsId", &Step::analyticsId);
    type.Inject(&Step::Construct);
}

void Step::Construct(LoopManager& loopManager, MessageBus& bus) {
    _loopManager = &loopManager;
    _bus = &bus;
}

void Step::Run() {
    _isRunning = true;
    OnEnter();
    // OnEnter may finish the step at once, and hooking it up afterwards would leave it in the
    // loop.
    if (_isFinished) return;
    Required(_loopManager).LoopOn({this, &Step::Update}, LoopType::Tick);
    _isUpdateRunning = true;
}

void Step::Update() {
    // Leaving the loop takes a frame.
    if (_isRunning) OnUpdate();
}

void Step::Interrupt() {
    if (!_isRunning) return;
    OnInterrupt();
    Finish();
}

void Step::CallFailure(std::string_view reason) {
    if (!_isRunning) return;
    Log::Write(LogLevel::Error, reason);
    _isFailed = true;
    Finish();
}

void Step::Finish() {
    // Clearing the flag first makes a second call, even one from within OnExit, do nothing.
    if (!std::exchange(_isRunning, false)) return;
    OnExit();
    _isFinished = true;
    Required(_bus).Publish<Step>(*this);
    // Skipped for a step that finished during OnEnter and never joined the loop.
    if (_isUpdateRunning) _loopManager->LoopOff({this, &Step::Update}, LoopType::Tick);
    (_isFailed ? stepFailed : stepSucceeded)(*this);
}

} // namespace yard
