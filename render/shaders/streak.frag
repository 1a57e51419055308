#version 110
#include "object_fragment.glsl"

const float FAINT = 0.06;  // below this the tail is faded out, to hide the rim

uniform float streakBrightness;
uniform float coreBright;
uniform float fanEnds;
uniform float outerFeathering;

varying vec2 pos;
varying float spectrum;

void main() {
    float fanning = outerFeathering * max((fanEnds - 1.0) * 0.1, 0.0);
    float narrowing = 1.0 - abs(pos.x) / 1.42 * fanning;
    float squared = narrowing * narrowing;
    float across = pos.y * narrowing * squared * squared;
    float value = (1.0 / (10.0 * length(vec2(pos.x, across)) + coreBright) - 0.09) * streakBrightness;
    float faintness = value / FAINT - 1.0;
    if (value < FAINT) value *= max(0.99 - faintness * faintness, 0.0);
    gl_FragColor = Shade(value, spectrum);
}
