#version 110
#include "object_fragment.glsl"
#include "ray.glsl"

void main() {
    gl_FragColor = Shade(RayValue(), along);
}
