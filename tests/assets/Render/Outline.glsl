#pragma margin 4

vec4 Shade() {
    float near = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.785;
        near = max(near, SampleSprite(vLocal + 3.0 * (dFdx(vLocal) * cos(angle) + dFdy(vLocal) * sin(angle))).a);
    }
    return Over(SampleSprite(vLocal), vec4(1.0, 0.85, 0.2, near));
}
