#version 110
#include "object_fragment.glsl"

uniform float hoopBrightness;

varying vec2 pos;
varying float along;
varying float opacity;

void main() {
    gl_FragColor = Shade(SoftDot(pos) * opacity * hoopBrightness, along);
}
