// Warms the bright parts of a lamp while it is on.
property float _GlowIntensity = 0.0;

vec4 Shade() {
    vec4 color = SampleMain() * vColor;
    return vec4(color.rgb + _GlowIntensity * Luminance(color.rgb) * vec3(0.3, 0.25, 0.12), color.a);
}
