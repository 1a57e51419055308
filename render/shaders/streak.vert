#version 110
#include "object_vertex.glsl"

uniform float streakAngles[7];
uniform vec2 streakLengths[7];
uniform vec2 streakPos;
uniform vec2 streakScale;
uniform vec2 streakRotation;
uniform float outerFeathering;

varying vec2 pos;
varying float spectrum;

void main() {
    int index = int(gl_Vertex.y);
    vec2 lengths = streakLengths[index];
    vec2 rim = Direction(streakAngles[index]) * vec2(1.0, 1.15) * gl_Vertex.x;
    pos = rim * vec2(1.42, mix(1.0, lengths.y, outerFeathering));
    spectrum = abs(rim.x) * lengths.x;
    gl_Position = Place(rim * streakScale * lengths, streakPos, streakRotation);
}
