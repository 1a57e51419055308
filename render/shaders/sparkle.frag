#version 110
#include "object_fragment.glsl"

uniform float sparkleBrightness;

varying vec2 pos;
varying float spectrum;
varying float brightness;

void main() {
    gl_FragColor = Shade(SoftDot(pos) * brightness * sparkleBrightness, spectrum);
}
