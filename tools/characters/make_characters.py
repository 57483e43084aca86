"""Writes the templates of the ragdoll characters: their limbs, joints, blood vessels and poses.

Run from the repository's root: python3 tools/characters/make_characters.py

Angles are degrees, clockwise against the parent limb, for a character that faces +x. Every pose lists every limb
that has a joint, and the poses are in the order of PoseState, so that a state's value is the index of its pose.
"""

import json
from pathlib import Path

PREFABS = Path("assets/Prefabs/Characters")

# name: (parent, mass, size, centre, joint height, limits, upright force, classification, hops to the brain, sprite)
LIMBS = {
    "Chest": (None, 0.5, (0.22, 0.36), (0, 1.22), None, None, 0.3, "Torso", 1, "Chest"),
    "Head": ("Chest", 0.25, (0.22, 0.24), (0, 1.528), 1.40, (-35, 35), 0.02, "Head", 0, "HeadIdle"),
    "Pelvis": ("Chest", 0.4, (0.2, 0.24), (0, 0.92), 1.04, (-40, 25), 0.3, "Torso", 2, "Pelvis"),
}
for side in ("Left", "Right"):
    LIMBS |= {
        f"LegUpper{side}": ("Pelvis", 0.25, (0.14, 0.4), (0, 0.64), 0.83, (-110, 35), 0, "Legs", 3, "Thigh"),
        f"LegLower{side}": (f"LegUpper{side}", 0.2, (0.11, 0.4), (0, 0.26), 0.45, (-2, 140), 0, "Legs", 4, "Shin"),
        f"LegFoot{side}": (f"LegLower{side}", 0.15, (0.24, 0.07), (0.04, 0.035), 0.06, (-30, 40), 0, "Legs", 5, "Foot"),
        f"ArmUpper{side}": ("Chest", 0.12, (0.09, 0.28), (0, 1.21), 1.34, (-170, 60), 0, "Arms", 2, "UpperArm"),
        f"ArmLower{side}": (f"ArmUpper{side}", 0.1, (0.08, 0.26), (0, 0.95), 1.07, (-140, 2), 0, "Arms", 3, "Forearm"),
        f"Hand{side}": (f"ArmLower{side}", 0.08, (0.08, 0.12), (0, 0.76), 0.82, (-45, 45), 0, "Arms", 4, "Hand"),
    }

# Drawn nearest last. The far side's orders turn negative when the character starts.
SORTING = {"LegUpper": 3, "LegLower": 2, "LegFoot": 2, "Pelvis": 4, "Chest": 5, "Head": 6, "ArmUpper": 7,
           "ArmLower": 8, "Hand": 9}

JOINTED = [name for name, limb in LIMBS.items() if limb[0]]


def held(**angles):
    """Angles by limb kind: 'LegUpper' sets both thighs unless a side is named."""
    pose = {}
    for name in JOINTED:
        kind = name.removesuffix("Left").removesuffix("Right")
        pose[name] = angles.get(name, angles.get(kind, 0))
    return pose


def swing(start, end, duration=1.0, offset=0.0, noise=0.0):
    return {"animated": True, "startAngle": start, "endAngle": end, "animationDuration": duration,
            "timeOffset": offset, "randomInfluence": noise}


def pose(name, state, angles, rigidity=5, upright=False, stumble=False, drag=1, speed=1, contextable=False):
    entries = []
    for limb in JOINTED:
        value = angles[limb]
        entry = {"name": limb, "bodyPart": f"@{limb}"}
        entry |= value if isinstance(value, dict) else {"angle": value}
        entries.append(entry)
    return {"name": name, "state": state, "rigidity": rigidity, "shouldStandUpright": upright,
            "shouldStumble": stumble, "dragInfluence": drag, "animationSpeedMultiplier": speed,
            "isContextable": contextable, "angles": entries}


def poses():
    relaxed_arms = {"ArmUpperLeft": 4, "ArmUpperRight": -4, "ArmLower": -8}
    walk_legs = {
        "LegUpperLeft": swing(-25, 15, 0.5, 0), "LegUpperRight": swing(-25, 15, 0.5, 1),
        "LegLowerLeft": swing(0, 40, 0.5, 0.5), "LegLowerRight": swing(0, 40, 0.5, -0.5),
        "LegFootLeft": swing(-10, 10, 0.5, 0), "LegFootRight": swing(-10, 10, 0.5, -1),
        "ArmUpperLeft": swing(-18, 18, 0.5, 1), "ArmUpperRight": swing(-18, 18, 0.5, 0), "ArmLower": -20,
    }
    return [
        pose("Rest", "Rest", held(**relaxed_arms), upright=True, stumble=True, contextable=True),
        # Knees up, arms over the head, chin down.
        pose("Protective", "Protective",
             held(Head=25, Pelvis=15, LegUpper=-75, LegLower=105, LegFoot=10, ArmUpper=-125, ArmLower=-115, Hand=20),
             rigidity=6),
        pose("Flailing", "Flailing", held(
            Head=swing(-25, 25, 0.45, 0, 0.5), Pelvis=swing(-20, 15, 0.6, 0.3, 0.4),
            LegUpperLeft=swing(-90, 25, 0.35, 0, 0.6), LegUpperRight=swing(-90, 25, 0.35, 0.5, 0.6),
            LegLower=swing(0, 110, 0.3, 0.2, 0.6), LegFoot=swing(-25, 35, 0.3, 0, 0.5),
            ArmUpperLeft=swing(-170, 40, 0.3, 0, 0.7), ArmUpperRight=swing(-170, 40, 0.3, 0.5, 0.7),
            ArmLower=swing(-130, 0, 0.25, 0, 0.6), Hand=swing(-40, 40, 0.2, 0, 0.5)), rigidity=4),
        # Driven by the balance clock, not by time: a quick step to catch the fall, the near arm thrown up ahead and
        # the far one back, head up.
        pose("Stumbling", "Stumbling", held(
            Head=-12, LegUpperLeft=swing(-45, 20, 1, 0), LegUpperRight=swing(-45, 20, 1, 1),
            LegLowerLeft=swing(0, 60, 1, 0.5), LegLowerRight=swing(0, 60, 1, -0.5),
            LegFoot=swing(-15, 20, 1, 0), ArmUpperRight=-115, ArmLowerRight=-15, HandRight=-20, ArmUpperLeft=55,
            ArmLowerLeft=-30), rigidity=8, upright=True, stumble=True),
        # Breaststroke arms and a flutter kick.
        pose("Swimming", "Swimming", held(
            Head=-15, ArmUpperLeft=swing(-170, -10, 1.2, 0), ArmUpperRight=swing(-170, -10, 1.2, 0.15),
            ArmLower=swing(-70, 0, 0.6, 0), LegUpperLeft=swing(-25, 20, 0.4, 0), LegUpperRight=swing(-25, 20, 0.4, 1),
            LegLower=swing(0, 35, 0.4, 0.5), LegFoot=25), rigidity=4),
        # Curling up and twisting slowly, chin down, forearms across the belly.
        pose("WrithingInPain", "WrithingInPain", held(
            Head=swing(0, 35, 1.6, 0, 0.6), Pelvis=swing(-30, 20, 1.8, 0.3, 0.5),
            LegUpperLeft=swing(-105, -35, 1.4, 0, 0.5), LegUpperRight=swing(-105, -35, 1.4, 0.7, 0.5),
            LegLower=swing(50, 130, 1.3, 0.2, 0.5), LegFoot=swing(-20, 30, 1, 0, 0.4),
            ArmUpper=swing(-12, 8, 1.5, 0, 0.5), ArmLower=swing(-85, -60, 1.2, 0.4, 0.5),
            Hand=swing(-30, 30, 1, 0, 0.4)), rigidity=3),
        pose("Walking", "Walking", held(**walk_legs), rigidity=10, upright=True, drag=0.3, contextable=True),
        pose("Sitting", "Sitting", held(Head=5, Pelvis=-5, LegUpper=-90, LegLower=90, LegFoot=0, ArmUpper=-25,
                                        ArmLower=-45), rigidity=6),
        # Stiff as a plank.
        pose("Flat", "Flat", held(ArmUpperLeft=3, ArmUpperRight=-3), rigidity=10),
        # A long gun level at the chest: the near hand on its grip, the far arm straight out under its fore-end, a
        # third of a unit ahead.
        pose("WeaponAssaultRifle", "WeaponAssaultRifle",
             held(ArmUpperRight=0, ArmLowerRight=-130, HandRight=40, ArmUpperLeft=-80, ArmLowerLeft=0,
                  HandLeft=0, **{"LegUpperLeft": -8, "LegUpperRight": 6, "LegLowerLeft": 10}),
             upright=True, stumble=True),
        # The near arm aims straight ahead.
        pose("WeaponPistol", "WeaponPistol",
             held(ArmUpperRight=-90, ArmLowerRight=0, HandRight=0, ArmUpperLeft=-60, ArmLowerLeft=-45,
                  **{"LegUpperLeft": -8, "LegUpperRight": 6, "LegLowerLeft": 10}),
             upright=True, stumble=True),
    ]


def neighbours(name):
    parent = LIMBS[name][0]
    children = [child for child, limb in LIMBS.items() if limb[0] == name]
    return ([parent] if parent else []) + children


# The heavy one is drawn a quarter wider in every limb but its head and feet, and built denser too. Its muscles grow
# with its mass, so it stands and walks like the others; its hide and bones take blows in proportion.
HEAVY_WIDTH = 1.25
HEAVY_MASS = 1.6


def limb(name, skin, kind_of_body):
    parent, mass, size, centre, joint_y, limits, upright, kind, hops, sprite = LIMBS[name]
    heavy = kind_of_body == "heavy"
    if heavy:
        mass = round(mass * HEAVY_MASS, 4)
        if not name.startswith(("Head", "LegFoot")):
            size = (round(size[0] * HEAVY_WIDTH, 4), size[1])
    is_leg = "Leg" in name
    children = [child for child, limb in LIMBS.items() if limb[0] == name]
    body = {
        "roughClassification": kind, "hasBrain": name == "Head", "isLethalToBreak": name == "Head",
        "distanceToBrain": hops, "connectedParts": [f"@{other}" for other in neighbours(name)],
        "health": 100, "regenerationSpeed": 1, "vitality": 1, "breakingThreshold": 10, "baseStrength": 5,
        "fakeUprightForce": upright, "doStumble": is_leg, "doBalanceJerk": name.startswith("LegUpper"),
        "bloodDecal": "Decals/HumanBlood", "limbStatus": "Prefabs/Characters/LimbStatus",
    }
    if name.startswith("LegFoot"):
        body["hematomaMinImpulse"] = 2.5
    if heavy:
        body |= {"baseStrength": 5 * HEAVY_MASS, "health": 160, "breakingThreshold": 10 * HEAVY_MASS,
                 "minImpulseForDamage": 2 * HEAVY_MASS, "hematomaMinImpulse": 0.4 * HEAVY_MASS}
        if name.startswith("LegFoot"):
            body["hematomaMinImpulse"] = 2.5 * HEAVY_MASS
    if kind_of_body == "zombie":
        body |= {"isZombie": True, "regenerationSpeed": 0.2}
    if kind_of_body == "android":
        body |= {"isAndroid": True, "bloodLiquidType": "Oil", "bloodDecal": "Decals/Oil", "vitality": 0.5,
                 "breakingThreshold": 14}
    if name == "Head":
        body["vitalParts"] = [{"center": [0.01, 0.01], "size": [0.14, 0.14]}]
    if name == "Chest":
        body["vitalParts"] = [{"center": [0.01, 0.06], "size": [0.12, 0.16]}]
    if name.startswith("Hand"):
        body["isMovableWhenSingleGripped"] = True
    if name.startswith("ArmLower"):
        body["isMovableWhenDoubleGripped"] = True
    kind_name = name.removesuffix("Left").removesuffix("Right")
    components = {
        "SpriteRenderer": {"sprite": f"Sprites/Characters/{skin}Skin#{sprite}", "sortingOrder": SORTING[kind_name]},
        "Rigidbody": {"mass": mass, "angularDrag": 0.05},
        "BoxCollider": {"size": list(size), "offset": [0, 0]},
        "PhysicalBeh": {"properties": "PhysicalProperties/BuddyFlesh"},
        "ConnectedNode": {"isRoot": parent is None, "connections": [f"@{other}" for other in neighbours(name)]},
        "BodyPartBehaviour": body,
        "LiquidFlowBehaviour": {"isPump": parent is None, "pushesTo": [f"@{child}" for child in children]},
        "BodyPartVisualBeh": {"adjacentLimbs": [f"@{other}" for other in neighbours(name)]},
    }
    if name.startswith("Hand"):
        # The near hand takes an item by its first grip point, in the fist; the far one joins in at the second.
        components["GripBehaviour"] = {"gripPosition": [0, -0.03],
                                       "gripJointType": "Fixed" if name.endswith("Right") else "Hinge"}
    if name == "Head":
        faces = {f"{key}Sprite": f"Sprites/Characters/{skin}Skin#Head{face}" for key, face in
                 (("idle", "Idle"), ("blink", "Blink"), ("desorientation", "Dazed"), ("pain", "Pain"), ("dead", "Dead"))}
        # Its trigger notices bright lights.
        components["CircleCollider"] = {"radius": 0.16, "trigger": True}
        components["FaceController"] = faces | {"character": "@", "head": "@Head"}
    if parent:
        components["BreakStuckedAnchoredJoint"] = {}
        parent_centre = LIMBS[parent][3]
        anchor = [round(-centre[0], 4), round(joint_y - centre[1], 4)]
        components["HingeJoint"] = {
            "connectedBody": f"@{parent}", "anchor": anchor, "useLimits": True, "limits": list(limits),
            "useMotor": True, "motorStrength": 0,
        }
        del parent_centre
    # Fragments and the hammer know a limb by its tag.
    return {"name": name, "layer": "Objects", "tag": "Limb", "position": list(centre), "components": components}


def character(name, skin, kind_of_body="human"):
    return {
        "//": "Made by tools/characters/make_characters.py.",
        "layer": "Objects",
        "components": {
            "Character": {
                "poses": poses(),
                "frictionMaterial": {"friction": 1, "bounciness": 0},
                "nonFrictionMaterial": {"friction": 0.1, "bounciness": 0},
                "dismembermentClips": [f"Audio/Body/dismember{i}" for i in (1, 2, 3)],
                "boneBreakClips": [f"Audio/Body/bone_break{i}" for i in (1, 2, 3, 4)],
                "defaultMateral": f"Materials/Characters/{skin}Limb",
                "legacyMaterial": "Materials/Characters/LegacyLimb",
                "bloodExplosionTemplate": "Prefabs/Vfx/Blood/Explosion",
                "bleedingParticleTemplate": "Prefabs/Vfx/Blood/Bleeding",
                "bloodVfxTemplates": {"Splash": "Prefabs/Vfx/Blood/Splash", "Fountain": "Prefabs/Vfx/Blood/Fountain"},
                # Every wound drips; harder ones splat, spurt and spatter on top.
                "bloodSounds": {"Dripping": "BodyHitBlood1", "Splash": "BodyHitBlood2", "Fountain": "BodyBleedingStart",
                                "Scatter": "BodyHitBlood3"},
            },
            "HingeJointLimitAutofixBehaviour": {},
            "DamageablePerson": {
                "faceController": "@Head", "material": "Materials/Wounds/Wound",
                "materialHematomas": "Materials/Wounds/Hematoma", "materialHeal": "Materials/Wounds/Heal",
            },
            "ItemIdProvider": {"itemId": f"Character/{name}"},
        },
        "children": [limb(limb_name, skin, kind_of_body) for limb_name in LIMBS],
    }


def main():
    PREFABS.mkdir(parents=True, exist_ok=True)
    for name, skin, kind_of_body in (("Buddy", "Buddy", "human"), ("Zombie", "Zombie", "zombie"),
                                     ("Android", "Android", "android"), ("Heavy", "Heavy", "heavy")):
        text = json.dumps(character(name, skin, kind_of_body), indent=1)
        (PREFABS / f"{name}.json").write_text(text + "\n")


if __name__ == "__main__":
    main()
