// A sprite that shines when its device is on: its light parts brighten with the glow's strength, and it still chars
// when it burns.
property float _GlowIntensity = 0.0;
property float _Progress = 0.0;

const float kGlowShare = 0.35;

vec4 Shade() {
    vec4 color = SampleMain() * vColor;
    float light = smoothstep(0.45, 0.9, Luminance(color.rgb));
    color.rgb += color.rgb * light * _GlowIntensity * kGlowShare;
    color.rgb *= 1.0 - 0.6 * clamp(_Progress, 0.0, 1.0);
    return color;
}
