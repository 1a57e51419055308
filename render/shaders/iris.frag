#version 110
#include "object_fragment.glsl"
#include "filled_shape.glsl"

uniform vec2 irisData;  // smoothness and brightness

varying float depth;
varying vec2 compPos;

void main() {
    gl_FragColor = Shade(FilledShape(depth, irisData.y, irisData.x) * CompletionFactor(compPos), 1.0 - depth);
}
