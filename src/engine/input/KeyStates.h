#pragma once

#include <bitset>

#include "engine/input/KeyCode.h"

namespace yard {

/// Which keys are down, and which of them changed in this frame. A number that is no code is never down.
class KeyStates {
public:
    void BeginFrame() { _changed.reset(); }

    void Set(KeyCode key, bool down) {
        if (Held(key) == down || Slot(key) == 0) return;
        _held[Slot(key)] = down;
        _changed[Slot(key)] = true;
    }

    void ReleaseAll() {
        _changed |= _held;
        _held.reset();
    }

    bool Held(KeyCode key) const { return _held[Slot(key)]; }
    bool Changed(KeyCode key) const { return _changed[Slot(key)]; }
    bool Pressed(KeyCode key) const { return Changed(key) && Held(key); }
    bool Released(KeyCode key) const { return Changed(key) && !Held(key); }
    bool AnyHeld() const { return _held.any(); }
    bool AnyPressed() const { return (_held & _changed).any(); }

private:
    static std::size_t Slot(KeyCode key) {
        const auto slot = static_cast<std::size_t>(key);
        return slot < kKeyCodeLimit ? slot : 0;
    }

    std::bitset<kKeyCodeLimit> _held;
    std::bitset<kKeyCodeLimit> _changed;
};

} // namespace yard
