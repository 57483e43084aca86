// A reward that is not due yet: paler and dimmer, with enough of its own colour left that gems still read as gems.
vec4 Shade() {
    vec4 color = SampleMain() * vColor;
    vec3 grey = vec3(Luminance(color.rgb));
    return vec4(mix(grey, color.rgb, 0.7) * 0.8, color.a);
}
