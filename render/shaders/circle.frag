#version 110
#include "object_fragment.glsl"
#include "filled_shape.glsl"

uniform float circleBrightness;
uniform float circleSmooth;
uniform float circleChroma;  // a ring's thickness; 0 for a disc
uniform float insideSmooth;

varying vec2 pos;
varying vec2 compPos;

void main() {
    float depth = 1.0 - length(pos);
    float value = FilledShape(depth, circleBrightness, circleSmooth) * CompletionFactor(compPos);
    float spectrum = 1.0 - depth;
    if (circleChroma > 0.0) {
        value *= Saturate((circleChroma - depth) / insideSmooth);
        spectrum = 1.0 - depth / circleChroma;
    }
    gl_FragColor = Shade(value, spectrum);
}
