// Slanting streaks, one to a cell of a falling grid; each column falls at its own speed.
property float _Density = 0.0;

vec4 Shade() {
    float across = (vWorld.x - 0.18 * vWorld.y) * 5.0;
    float column = floor(across);
    float chance = Hash(vec2(column, 7.0));
    float along = vWorld.y * 0.4 + _Time * (4.5 + 2.5 * chance) + chance * 31.0;
    float pixel = fwidth(across);
    float width = max(0.05, pixel);
    float line = 1.0 - smoothstep(0.0, width, abs(fract(across) - 0.2 - 0.6 * fract(floor(along) * 0.618 + chance)));
    float tail = max(1.0 - fract(along) * 4.5, 0.0);
    return vec4(0.75, 0.84, 1.0, 0.7 * _Density * line * tail * sqrt(0.05 / width));
}
