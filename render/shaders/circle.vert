#version 110
#include "object_vertex.glsl"

uniform vec2 circlePos;
uniform vec2 circleScale;
uniform vec2 circleRotation;
uniform float circleConvex;

varying vec2 pos;
varying vec2 compPos;

void main() {
    pos = gl_Vertex.xy * 2.0 - 1.0;
    compPos = CompletionDirection(pos * circleScale);
    gl_Position = Place(pos * circleScale, circlePos, circleRotation, circleConvex);
}
