// Tints a sprite from one colour at its bottom to another at its top, for materials that colour schemes recolour.
property vec4 _BaseColor = vec4(1.0);
property vec4 _TopColor = vec4(1.0);

vec4 Shade() {
    vec4 tint = mix(_BaseColor, _TopColor, clamp(vLocal.y, 0.0, 1.0));
    return texture(_MainTex, vUv) * vec4(vColor.rgb * tint.rgb, 1.0) * (vColor.a * tint.a);
}
