// A limb's skin over its flesh and bone. Wounds come from the wound atlas, at the place of this sprite in its sheet:
// red opens the skin, green chars it, blue bruises it. Burns, acid, rot, heat and cold and electric shocks come from
// the limb itself.
// What each limb changes travels with its vertices, packed into whole vectors: a crowd's limbs are most of what a
// frame draws, and each vector costs every one of their vertices. The colours belong to the kind of character and are
// the same for each of its limbs, so they are uniforms: a kind of character draws apart from the others anyway, by its
// own textures.
property float _ElectrocutionIntensity = 0.0;
property vec3 _ColorTint = vec3(0.0);
property float _BurnProgress = 0.0;
property float _AcidProgress = 0.0;
property float _RottenProgress = 0.0;
property float _SkeletonVisibility = 0.0;
property vec4 _DamageAtlasUV = vec4(0.0);
uniform vec4 _BloodColor = vec4(0.5, 0.03, 0.05, 1.0);
uniform vec4 _BruiseColor = vec4(0.45, 0.22, 0.42, 1.0);
uniform vec4 _Zombie = vec4(0.45, 0.55, 0.3, 1.0);
uniform sampler2D _FleshTex;
uniform sampler2D _BoneTex;
uniform sampler2D PlayerDamageTex;

vec4 Shade() {
    vec4 skin = SampleMain() * vColor;
    if (skin.a < 0.01) return skin;
    vec2 sheet = SheetUv();
    vec4 flesh = Sample(_FleshTex, sheet);
    vec4 bone = Sample(_BoneTex, sheet);
    vec3 wound = vec3(0.0);
    if (_DamageAtlasUV.x > 0.0) wound = texture(PlayerDamageTex, _DamageAtlasUV.zw + sheet * _DamageAtlasUV.xy).rgb;

    vec2 at = LocalPosition();
    float grain = Noise(at * 40.0);
    vec3 color = skin.rgb;

    // Rot and bruises discolour the skin; heat and burns darken it.
    color = mix(color, color * _Zombie.rgb * 1.3, clamp(_RottenProgress, 0.0, 1.0));
    color = mix(color, _BruiseColor.rgb * Luminance(skin.rgb) * 1.6, clamp(wound.b, 0.0, 0.85));
    color *= 1.0 - 0.55 * clamp(_BurnProgress, 0.0, 1.0) * (0.6 + 0.4 * grain);

    // Open wounds and acid show the flesh, with blood in the deepest part and the bone below that.
    float acid = clamp(_AcidProgress * 1.4 - Noise(at * 9.0 + 1.3) * 0.6, 0.0, 1.0);
    float opened = clamp(max(wound.r, acid), 0.0, 1.0);
    vec3 inside = flesh.a > 0.01 ? flesh.rgb : _BloodColor.rgb;
    float cut = smoothstep(0.18, 0.3, opened);
    color = mix(color, inside, cut);
    color = mix(color, _BloodColor.rgb * (0.7 + 0.3 * grain), smoothstep(0.45, 0.7, opened) * 0.85);
    color = mix(color, bone.rgb, bone.a * smoothstep(0.85, 0.98, opened));

    // Charring.
    color = mix(color, vec3(0.08, 0.06, 0.06) + 0.1 * grain, clamp(wound.g, 0.0, 0.9));

    // A shock shows the skeleton, and makes the whole limb glow.
    color = mix(color, bone.a > 0.01 ? bone.rgb : color, _SkeletonVisibility * bone.a);
    color += vec3(0.35, 0.6, 1.0) * clamp(_ElectrocutionIntensity, 0.0, 1.0) * 0.5;
    color += _ColorTint.rgb;
    return vec4(color, skin.a);
}
