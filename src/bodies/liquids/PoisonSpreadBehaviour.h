#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace yard {

class BodyPartBehaviour;

/// An effect that a limb passes on along its blood vessels: it acts on its limb when it starts, copies itself to the
/// limbs upstream and downstream once, and goes after a few seconds.
class PoisonSpreadBehaviour : public Component {
public:
    bool spreads = true;
    Ref<BodyPartBehaviour> bodyPart;
    /// Seconds since it came.
    float lifeTime = 0;
    bool hasSpread = false;
    /// Shared with every copy.
    std::vector<float> fingerprint;

    static void Describe(TypeBuilder<PoisonSpreadBehaviour>& type);

    /// Copies a second.
    virtual float SpreadSpeed() const { return 1; }
    /// Seconds.
    virtual float Lifespan() const { return 5; }
    virtual bool AllowMultipleActivations() const { return true; }
    /// Passes it to that limb, or acts there again if it is there already.
    void Poison(BodyPartBehaviour& limb);
    float GetFingerprintValue();

protected:
    /// The effect on its limb.
    virtual void Activate() = 0;
    virtual PoisonSpreadBehaviour& AddTo(SceneObject& limb) const = 0;
    virtual PoisonSpreadBehaviour* FindOn(SceneObject& limb) const = 0;
    virtual void OnPoisonOther(PoisonSpreadBehaviour& /*copy*/) {}

    void OnStart() override { Activate(); }
    void OnFrame() override;

private:
    void Spread();
    void DestroyIfExpired();

    int _fingerprintReadPos = 0;
};

/// Heals its limb fully and fades its burns, acid, rot and wounds; it spreads through the body.
class LifePoison final : public PoisonSpreadBehaviour {
public:
    static void Describe(TypeBuilder<LifePoison>& type);

private:
    void Activate() override;
    PoisonSpreadBehaviour& AddTo(SceneObject& limb) const override;
    PoisonSpreadBehaviour* FindOn(SceneObject& limb) const override;
};

/// Makes its limb much tougher and stronger, and spreads a little faster than life.
class UltraStrengthPoison final : public PoisonSpreadBehaviour {
public:
    static void Describe(TypeBuilder<UltraStrengthPoison>& type);
    float SpreadSpeed() const override { return 1.4f; }

private:
    void Activate() override;
    PoisonSpreadBehaviour& AddTo(SceneObject& limb) const override;
    PoisonSpreadBehaviour* FindOn(SceneObject& limb) const override;
};

} // namespace yard
