// A drifting bank of mist that is thickest along the middle of its sprite.
property float _Density = 0.0;

vec4 Shade() {
    float bank = smoothstep(0.0, 0.35, vLocal.y) * (1.0 - smoothstep(0.35, 1.0, vLocal.y));
    float drift = 0.65 + 0.35 * sin(vWorld.x * 0.5 + _Time * 0.3 + 1.5 * sin(vWorld.x * 0.19 + vWorld.y * 1.1));
    return vec4(0.9, 0.94, 1.0, 0.42 * _Density * bank * drift);
}
