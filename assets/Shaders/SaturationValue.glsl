// The colour picker's box: saturation grows to the right and value upwards, for the hue that the picker sets.
property float _Hue = 0.0;

vec4 Shade() {
    vec3 pure = clamp(abs(mod(_Hue * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    vec3 rgb = vLocal.y * mix(vec3(1.0), pure, vLocal.x);
    return vec4(rgb, SampleMain().a * vColor.a);
}
