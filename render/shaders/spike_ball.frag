#version 110
#include "object_fragment.glsl"

uniform float spikeBrightness;

varying vec2 pos;
varying float brightness;

void main() {
    float oval = max(1.0 - length(pos), 0.0);
    float falloff = sqrt(25.0 * pos.x * pos.x + 5.0 * pos.y * pos.y) + 0.25;
    float onAxis = max(1.0 - 0.77 * AngleFromUp(pos.yx), 0.0);
    gl_FragColor = Shade(oval / falloff * onAxis * brightness * spikeBrightness, pos.x);
}
