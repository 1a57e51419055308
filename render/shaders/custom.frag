#version 110
#include "object_fragment.glsl"

uniform sampler2D customTex;
uniform float customBright;

varying vec2 texCoord;
varying vec2 compPos;

void main() {
    vec4 texel = texture2D(customTex, texCoord);
    float value = texel.a * customBright * CompletionFactor(compPos);
    gl_FragColor = Shade(value, length(texCoord * 2.0 - 1.0)) * vec4(texel.bgr, 1.0);
}
