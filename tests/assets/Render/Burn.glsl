property float _Progress;

vec4 Shade() {
    vec4 color = SampleMain() * vColor;
    float depth = _Progress - Noise(LocalPosition() * 12.0);
    color.rgb = mix(color.rgb, vec3(1.0, 0.5, 0.1), smoothstep(-0.1, 0.0, depth));
    color.rgb = mix(color.rgb, vec3(0.1), smoothstep(0.0, 0.1, depth));
    return color;
}
