// Wipes wounds out of the wound atlas as a healing glow passes.
#pragma blend Subtract
property float _DamageMult = 0.0;

vec4 Shade() {
    float d = length(vLocal * 2.0 - 1.0);
    float wipe = (1.0 - smoothstep(0.5, 1.0, d)) * clamp(_DamageMult * 4.0, 0.0, 1.0);
    return vec4(wipe, wipe, wipe, 0.0);
}
