// Paints a bruise into the wound atlas's blue channel.
#pragma blend Max
property float _DamageMult = 0.0;

vec4 Shade() {
    float d = length(vLocal * 2.0 - 1.0);
    float mark = (1.0 - smoothstep(0.0, 1.0, d)) * clamp(_DamageMult, 0.0, 1.0) * 0.8;
    return vec4(0.0, 0.0, mark, 0.0);
}
