// A bright rim around the sprite, of constant width on the screen. The inside stays clear.
#pragma margin 5

vec4 Shade() {
    vec2 right = 3.0 * dFdx(vLocal);
    vec2 up = 3.0 * dFdy(vLocal);
    float near = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.7854;
        near = max(near, SampleSprite(vLocal + right * cos(angle) + up * sin(angle)).a);
    }
    float inside = smoothstep(0.0, 0.3, SampleSprite(vLocal).a);
    return vec4(1.0, 0.85, 0.25, smoothstep(0.0, 0.5, near) * (1.0 - inside));
}
