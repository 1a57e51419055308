#version 110
#include "object_vertex.glsl"

uniform vec2 customPos;
uniform vec2 customScale;
uniform vec2 customRotation;
uniform float customConvex;
uniform vec2 customOrient;
uniform vec2 customPreScale;

varying vec2 texCoord;
varying vec2 compPos;

// A square image's corners lie on the unit circle. The completion turns with the image.
void main() {
    vec2 corner = gl_Vertex.xy - 0.5;
    vec2 point = Rotate(corner * customPreScale * sqrt(2.0), customOrient) * customScale;
    texCoord = gl_Vertex.xy;
    compPos = CompletionDirection(corner * customScale);
    gl_Position = Place(point, customPos, customRotation, customConvex);
}
