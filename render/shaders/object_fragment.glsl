// What the fragment stages of the lens objects share: colour and circular completion.
#include "angles.glsl"

const int PLAIN = 0;
const int GRADIENT = 2;

uniform int spectrumColor;
uniform bool spectrumInvert;
uniform float spectrumLoops;
uniform float spectrumOffset;
uniform vec3 color;
uniform vec3 color2;

uniform float completion;
uniform float compSoft;

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

vec3 ShadeColor(float spectrumPosition) {
    if (spectrumColor == PLAIN) return color;
    float turns = spectrumPosition * spectrumLoops + spectrumOffset;
    if (spectrumInvert) turns = -turns;
    if (spectrumColor == GRADIENT) return mix(color, color2, sin(turns * 6.28318) * 0.5 + 0.5);
    vec3 offPeak = 2.5 * fract(turns + vec3(-0.3, 0.0, 0.3)) - 1.0;
    return max(1.0 - offPeak * offPeak, 0.0);
}

float CompletionFactor(vec2 direction) {
    if (completion >= PI) return 1.0;
    return Saturate(1.0 - (AngleFromUp(direction) - completion) / ((2.0 * PI - completion) * compSoft));
}

// The fragment's colour: nothing unless the value is positive.
vec4 Shade(float value, float spectrumPosition) {
    return vec4(value > 0.0 ? ShadeColor(spectrumPosition) * value : vec3(0.0), 1.0);
}

// A sparkle, or one of a hoop's lines.
float SoftDot(vec2 offset) {
    return max(1.0 - length(offset), 0.0);
}
