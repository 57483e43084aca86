// A layer of frost over a frozen object: its own shape in the layer's colour, so the object shows through pale and
// icy, with its outline still readable.
vec4 Shade() {
    return vec4(vColor.rgb, vColor.a * SampleMain().a);
}
