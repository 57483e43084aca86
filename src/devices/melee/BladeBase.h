#pragma once

#include <map>
#include <string>
#include <vector>

#include "devices/activation/IPointTargetable.h"
#include "engine/scene/SceneObject.h"
#include "world/Messages.h"

namespace yard {

class FrictionJoint;
class PhysicalBeh;
class SoundManagerWrapper;

/// One hold of a blade in something soft.
struct SoftConnection {
    /// On the victim's object.
    Ref<FrictionJoint> joint;
    Ref<PhysicalBeh> phys;
    Ref<Collider> coll;
    bool shouldBeDeleted = false;

    bool IsWhole() const { return joint && phys && coll; }
};

/// What an edge and a saw share: they sink into what is soft, and drag it along by friction where they touch it.
/// Neither ever harms the character that holds it.
class BladeBase : public Component,
                  public IPointTargetable,
                  public Messages::IOnBeforeSerialise,
                  public Messages::IOnAfterDeserialise {
public:
    Ref<PhysicalBeh> physicalBeh;
    /// What the blade takes notice of.
    LayerMask layerMask;
    /// Harder materials are not cut.
    float minSoftness = 0.5f;
    /// The identities of the victims, between a save and a load.
    std::vector<std::string> serialisableVictims;

    static void Describe(TypeBuilder<BladeBase>& type);
    void Construct(SoundManagerWrapper& sounds) { _sounds = &sounds; }

    int ConnectionCount() const { return static_cast<int>(_softConnections.size()); }

    void OnBeforeSerialise() override;
    void OnAfterDeserialise(const Messages::RestoredObjects& objects) override;

protected:
    virtual Collider& Edge() const = 0;
    /// Sinks the blade into the victim's collider, which from then on passes through the edge.
    virtual void SoftConnect(PhysicalBeh& victim, Collider& collider, float strength, float torque);

    /// Null unless the collider belongs to a physical object that the blade may harm.
    PhysicalBeh* FindVictim(const Collider& collider) const;
    /// The point of the edge that is nearest to the collider.
    Vec2 GetHitPoint(const Collider& collider) const;
    /// Moves the hold to where the edge now touches.
    void FollowEdge(const SoftConnection& connection) const;
    /// Ends the hold, and lets the two collide again. It stays in the list.
    void Release(const SoftConnection& connection) const;
    /// Destroys the joints and forgets them, and nothing else.
    void DropConnections();

    SoundManagerWrapper& Sounds() const { return *_sounds; }

    std::vector<SoftConnection> _softConnections;

private:
    SoundManagerWrapper* _sounds = nullptr;
};

} // namespace yard
