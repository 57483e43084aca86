// Swaying flakes, one to a cell of a falling grid; each column falls at its own speed.
property float _Density = 0.0;

vec4 Shade() {
    vec2 at = vec2(vWorld.x + 0.25 * _Time + 0.12 * sin(vWorld.y * 1.3 + _Time * 0.7), vWorld.y) * vec2(2.2, 0.7);
    float pixel = fwidth(vWorld.y);
    float speed = Hash(vec2(floor(at.x), 3.0));
    at.y += _Time * (0.4 + 0.5 * speed) + speed * 17.0;
    float chance = Hash(floor(at));
    vec2 fromFlake = (fract(at) - 0.25 - 0.5 * vec2(chance, fract(chance * 13.0))) / vec2(2.2, 0.7);
    float radius = 0.018 + 0.03 * speed;
    return vec4(1.0, 1.0, 1.0, 0.9 * _Density * (1.0 - smoothstep(radius - pixel, radius + pixel, length(fromFlake))));
}
