// Greys out a part of the interface that cannot be used yet, and dims it a little.
vec4 Shade() {
    vec4 color = SampleMain() * vColor;
    float grey = Luminance(color.rgb) * 0.8;
    return vec4(vec3(grey), color.a);
}
