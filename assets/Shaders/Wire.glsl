// The line of a wire in its kind's colour. An activation wire also carries a flash of its glow colour from its first
// end to the other each time a use passes, which takes as long as the use does to go across.
property vec4 _Tint = vec4(1.0, 1.0, 1.0, 1.0);
property vec4 _GlowColour = vec4(0.0, 0.0, 0.0, 0.0);
property float _Timestamp = -100.0;

const float kTravelSeconds = 0.1;
const float kPulseSharpness = 5.0;
const float kGlowShare = 0.12;

vec4 Shade() {
    vec4 color = vColor * _Tint;
    float along = (_Time - _Timestamp) / kTravelSeconds;
    float pulse = exp(-pow((vLocal.x - along) * kPulseSharpness, 2.0)) * step(along, 1.5);
    return vec4(color.rgb + _GlowColour.rgb * (pulse * kGlowShare), color.a);
}
