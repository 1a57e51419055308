#version 110
#include "object_vertex.glsl"
#include "spikes.glsl"

const float WIDTH = 0.03;  // half the base of a ray of length 1, at thickness 1

uniform float spikeThickness;

varying float spectrum;

// A ray has four vertices: one side, the tip, the other side, and the centre again.
void main() {
    vec2 spike = spikes[int(gl_Vertex.y / 4.0)];
    float onAxis = 1.0 - abs(gl_Vertex.z);
    vec2 tip = Direction(spike.x) * onAxis;
    vec2 side = Sideways(Direction(spike.x)) * -gl_Vertex.z * WIDTH;
    along = gl_Vertex.w;
    spectrum = onAxis * along;
    compPos = CompletionDirection(tip + side) * gl_Vertex.x;
    vec2 point = (tip + side * spikeThickness) * along * spike.y;
    gl_Position = Place(point * spikeScale, spikePos, spikeRotation);
}
