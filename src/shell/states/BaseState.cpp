/*
 * Implements the state change shared by both levels of the hierarchy: the old state leaves, the
 * new one is named and entered, and only then does it become current. Each entry and exit is
 * published on the global bus, where the initializers are triggered.
 */
#include "shell/states/BaseState.h"

#include "engine/inject/MessageBus.h"
#include "engine/reflect/TypeRegistry.h"

namespace yard {

void BaseState::Initialize(std::string_view parentStateName) {
    _fullName = parentStateName.empty() ? "" : std::string(parentStateName) + "->";
    _fullName += DynamicTypeOf(*this).name;
}

void BaseState::OnEnter() {
    MessageBus::Global().Publish(StateData{*this, StateMethodType::OnEnter});
    Log::Info(">>> Enter in {} state", _fullName);
}

void BaseState::OnExit() {
    MessageBus::Global().Publish(StateData{*this, StateMethodType::OnExit});
    Log::Info(">>> Exit from {} state", _fullName);
}

void BaseStateManager::SetState(const TypeInfo& type, std::shared_ptr<IState> (*create)(),
                                std::string_view parentStateName) {
    // Held here, because a handler of the messages below may set yet another state.
    const std::shared_ptr<IState> old = _currentState;
    // Checked before create(), so a repeated request makes no object and sends no messages.
    if (old && &DynamicTypeOf(*old) == &type) return Log::Warning("Attempt to set the same state - {}", type.name);

    const std::shared_ptr<IState> next = create();
    if (old) old->OnExit();
    // The name has to be set before entry, which logs it and may pass it on to inner states.
    next->Initialize(parentStateName);
    next->OnEnter();
    _currentState = next;
}

void BaseStateManager::ReleaseState() {
    if (_currentState) _currentState->OnExit();
}

void HierarchicalBaseState::OnExit() {
    // The inner state leaves first, so PlayState's exit is announced before InGameState's.
    if (_internalStateManager) _internalStateManager->ReleaseState();
    BaseState::OnExit();
}

} // namespace yard
