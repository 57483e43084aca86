#pragma once

#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/reflect/TypeInfo.h"

namespace yard {

class ConfigsStorage;
class ITimeControl;
class LoopManager;
class PhysicalBeh;
class Shootingcontroller;
class ToolManager;

/// The two-finger gesture that fires the weapon in hand: it shoots every frame in which the fingers are spread far
/// enough, and the weapon paces its own shots.
class ShootingManager final : public Object, public IDisposable {
public:
    ShootingManager(ToolManager& toolManager, LoopManager& loopManager, const ConfigsStorage& configs,
                    const ITimeControl& time);
    static void Describe(TypeBuilder<ShootingManager>& type);
    void Dispose() override;

    /// Two fingers are down and a weapon is held.
    bool IsActive() const { return _isActive; }
    bool IsShooting() const { return _isShooting; }
    bool IsShootingRight() const { return _isShootingRight; }
    /// Both in pixels.
    float TouchDistance() const { return _touchDistance; }
    float FiringDistance() const;

private:
    void Tick();
    void Aim(PhysicalBeh& held, Shootingcontroller& weapon);

    ToolManager& _toolManager;
    LoopManager& _loopManager;
    const ConfigsStorage& _configs;
    const ITimeControl& _time;
    float _touchDistance = 0;
    bool _isActive = false;
    bool _isShooting = false;
    bool _isShootingRight = false;
};

} // namespace yard
