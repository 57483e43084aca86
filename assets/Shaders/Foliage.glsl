// Shifts what is green towards the map's foliage colour, and leaves trunks and outlines alone.
property vec4 _LeafTint = vec4(0.45, 0.65, 0.35, 1.0);

vec4 Shade() {
    vec4 color = SampleMain() * vColor;
    float leaf = smoothstep(0.0, 0.08, color.g - max(color.r, color.b));
    vec3 tinted = _LeafTint.rgb * Luminance(color.rgb) / max(Luminance(_LeafTint.rgb), 0.01);
    return vec4(mix(color.rgb, tinted, 0.5 * leaf), color.a);
}
