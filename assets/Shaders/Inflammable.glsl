// Charring: soot first, then black patches that spread behind a rim of embers until they cover everything.
property float _Progress = 0.0;

vec4 Shade() {
    vec4 color = SampleMain() * vColor;
    if (_Progress <= 0.001) return color;

    vec2 at = LocalPosition();
    float grain = Noise(at * 34.0);
    float resistance = 0.14 + 0.62 * Noise(at * 6.0 + 3.7) + 0.14 * grain;
    float depth = _Progress - resistance;

    vec3 scorched = color.rgb * mix(vec3(1.0), vec3(0.5, 0.36, 0.28), smoothstep(-0.3, 0.0, depth) * min(_Progress * 8.0, 1.0));
    vec3 charcoal = vec3(0.07, 0.065, 0.075) + 0.24 * Luminance(color.rgb) * (0.6 + 0.4 * grain);
    color.rgb = mix(scorched, charcoal, smoothstep(-0.01, 0.02, depth));

    float ember = 1.0 - smoothstep(0.0, 0.028, abs(depth));
    float flicker = 0.75 + 0.25 * sin(_Time * 6.0 + resistance * 50.0);
    color.rgb = mix(color.rgb, vec3(1.0, 0.3 + 0.35 * ember * grain, 0.08), ember * flicker);
    return color;
}
