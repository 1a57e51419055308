#version 110
#include "object_fragment.glsl"

uniform float hoopBrightness;

varying float along;
varying float opacity;

void main() {
    float offMiddle = 2.0 * Saturate(along) - 1.0;
    gl_FragColor = Shade((1.0 - offMiddle * offMiddle) * opacity * hoopBrightness, along);
}
