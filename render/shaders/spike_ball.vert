#version 110
#include "object_vertex.glsl"

uniform vec4 spikes[150];  // angle, length, thickness and brightness
uniform vec2 spikePos;
uniform vec2 spikeScale;
uniform vec2 spikeRotation;

varying vec2 pos;  // along and across the spike
varying float brightness;

void main() {
    vec4 spike = spikes[int(gl_Vertex.x)];
    vec2 ray = Direction(spike.x) * spike.y;
    pos = vec2(max(gl_Vertex.z, 0.0), gl_Vertex.w);
    brightness = spike.w;
    vec2 point = ray * pos.x + Sideways(ray) * spike.z * pos.y;
    gl_Position = Place(point * spikeScale, spikePos, spikeRotation);
}
