#version 110
#include "object_vertex.glsl"
#include "spikes.glsl"

void main() {
    vec2 spike = spikes[int(gl_Vertex.y)];
    along = gl_Vertex.x;
    vec2 ray = Direction(spike.x) * along;
    compPos = CompletionDirection(ray);
    gl_Position = Place(ray * spike.y * spikeScale, spikePos, spikeRotation);
}
