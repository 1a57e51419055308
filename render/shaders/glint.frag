#version 110
#include "object_fragment.glsl"
#include "ray.glsl"

varying float spectrum;

void main() {
    gl_FragColor = Shade(RayValue(), spectrum);
}
