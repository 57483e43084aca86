property float _Gain = 1.0;
property vec4 _Tint = vec4(1.0, 0.0, 1.0, 1.0);

vec4 Shade() { return SampleMain() * vec4(_Tint.rgb * _Gain, 1.0); }
