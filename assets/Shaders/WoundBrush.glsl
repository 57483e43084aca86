// Paints a wound into the wound atlas: a soft round mark whose strength is the wound's damage. Charring goes to green,
// the opening of the skin to red.
#pragma blend Max
property float _DamageMult = 0.0;
property float _DamageBurn = 0.0;

vec4 Shade() {
    float d = length(vLocal * 2.0 - 1.0);
    float ragged = 0.85 + 0.3 * Noise(vLocal * 7.0 + _DamageMult);
    float mark = clamp((1.0 - smoothstep(0.2 * ragged, ragged, d)) * _DamageMult * 2.0, 0.0, 1.0);
    return _DamageBurn > 0.5 ? vec4(0.0, mark, 0.0, 0.0) : vec4(mark, 0.0, 0.0, 0.0);
}
