#version 110
#include "object_vertex.glsl"

uniform vec4 sparkles[75];  // angle, length, spread and brightness
uniform float sparkleThickness[75];
uniform vec2 sparklePos;
uniform vec2 sparkleScale;
uniform vec2 sparkleRotation;

varying vec2 pos;
varying float spectrum;
varying float brightness;

void main() {
    int index = int(gl_Vertex.x);
    vec2 corner = gl_Vertex.zw;
    vec4 sparkle = sparkles[index];
    vec2 ray = Direction(sparkle.x) * sparkleScale;
    vec2 forward = ray * 0.1;
    vec2 side = Sideways(forward) * sparkleThickness[index] * 0.03;

    pos = corner * sqrt(2.0);
    spectrum = sparkle.z * 10.0 - sparkle.y * 0.5 * corner.x;
    brightness = sparkle.w;
    vec2 point = forward * sparkle.y * corner.x + side * corner.y + ray * sparkle.z;
    gl_Position = Place(point, sparklePos, sparkleRotation);
}
