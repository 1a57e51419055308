#version 110
#include "object_fragment.glsl"

const float CUT_OFF = 0.005;
const float BRIGHTEST = 1.8446744e19;  // as FastPow: sums of such values are still finite

uniform float glowBrightness;
uniform float glowGamma;

varying vec2 pixelPos;

void main() {
    float radius = length(pixelPos);
    gl_FragColor = Shade(min(pow(glowBrightness / (radius + 0.5), glowGamma), BRIGHTEST) - CUT_OFF, radius);
}
