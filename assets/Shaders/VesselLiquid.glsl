// The liquid in a vessel, up to a surface that follows its sloshing particles. Without particles it is a level fill.
property vec4 _LiquidColor = vec4(0.0);
property float _ClipThreshold = 1.0;
property float _ParticleCount = 0.0;
property vec4 _UvBounds = vec4(0.0, 0.0, 1.0, 1.0);
property float _Fill = 0.0;
uniform vec4 _Particles[16];

vec4 Shade() {
    vec2 low = _UvBounds.xy - 0.5;
    vec2 high = _UvBounds.zw - 0.5;
    vec2 at = LocalPosition();
    float level = mix(low.y, high.y, clamp(_Fill, 0.0, 1.0));
    if (_ParticleCount > 0.5) {
        // Near particles lift or lower the surface by how far they sit from their mean.
        float mean = 0.0;
        for (int i = 0; i < 16; ++i) mean += _Particles[i].y;
        mean /= 16.0;
        float weight = 0.0;
        float lift = 0.0;
        float width = max(high.x - low.x, 0.001) * 0.35;
        for (int i = 0; i < 16; ++i) {
            float dx = (at.x - _Particles[i].x) / width;
            float w = exp(-dx * dx);
            weight += w;
            lift += w * (_Particles[i].y - mean);
        }
        level += lift / max(weight, 0.0001) * 0.6;
    }
    if (at.y > level || _Fill <= 0.0) return vec4(0.0);
    float foam = smoothstep(level - 0.02, level, at.y);
    vec3 color = mix(_LiquidColor.rgb, vec3(1.0), foam * 0.35);
    return vec4(color, clamp(_LiquidColor.a, 0.0, 1.0) * 0.85);
}
