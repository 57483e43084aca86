#pragma once

#include <memory>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace yard {

class MessageBus;

class IState {
public:
    virtual ~IState() = default;

    /// The parent's name is empty for a state of the top level.
    virtual void Initialize(std::string_view parentStateName) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

enum class StateMethodType { OnEnter, OnExit };

/// Published whenever a state is entered or left.
struct StateData {
    const IState& state;
    StateMethodType methodType;
};

/// A state that announces its entry and exit on the message bus.
class BaseState : public IState {
public:
    /// "InGameState->PlayState"
    const std::string& FullName() const { return _fullName; }

    void Initialize(std::string_view parentStateName) override;
    void OnEnter() override;
    void OnExit() override;

private:
    std::string _fullName;
};

/// Holds one current state.
class BaseStateManager {
public:
    virtual ~BaseStateManager() = default;

    /// While the exit and entry messages are handled, this is still the old state.
    IState* CurrentState() const { return _currentState.get(); }

    template <class State>
    void SetState(std::string_view parentStateName = {}) {
        SetState(
            TypeOf<State>(), [] { return std::shared_ptr<IState>(std::make_shared<State>()); }, parentStateName);
    }
    /// Leaves the current state, which stays the current one.
    void ReleaseState();

private:
    void SetState(const TypeInfo& type, std::shared_ptr<IState> (*create)(), std::string_view parentStateName);

    std::shared_ptr<IState> _currentState;
};

/// A state with states of its own inside it.
class HierarchicalBaseState : public BaseState {
public:
    IState* InternalState() const { return _internalStateManager ? _internalStateManager->CurrentState() : nullptr; }

    template <class State>
    void SetInternalState() {
        if (!_internalStateManager) throw std::logic_error("InternalStateManager doesn't initialize");
        _internalStateManager->SetState<State>(FullName());
    }
    void OnExit() override;

protected:
    template <class Manager>
    void SetInternalStateManager() {
        _internalStateManager = std::make_unique<Manager>();
    }

private:
    std::unique_ptr<BaseStateManager> _internalStateManager;
};

} // namespace yard
