#version 110
#include "object_vertex.glsl"

uniform vec2 irisPos;
uniform vec2 irisScale;
uniform vec2 irisRotation;
uniform float irisConvex;
uniform int irisSides;
uniform int irisTotalSides;
uniform float irisRoundness;
uniform float irisNotching;
uniform float irisOrient;
uniform float irisDistort;

varying float depth;
varying vec2 compPos;

// On a polygon whose corners lie on the unit circle. Whole numbers are compared with half a unit to spare.
vec2 RimPoint(float index) {
    float segments = floor(float(irisTotalSides) / float(irisSides) + 0.5);
    float side = floor((index + 0.5) / segments);
    float segment = index - side * segments;
    float sideAngle = 2.0 * PI / float(irisSides);
    float start = irisOrient + side * sideAngle;

    // A notched blade rises along its side and drops back just before the next corner.
    bool atNotch = irisNotching != 0.0 && segment > segments - 1.5;
    float along = atNotch ? 1.0 - abs(irisNotching * 0.05) / sideAngle : segment / segments;
    vec2 straight = mix(Direction(start), Direction(start + sideAngle), along);
    vec2 curved = Direction(start + along * sideAngle);
    return mix(straight, curved, irisRoundness) * (1.0 + along * irisNotching * 0.1);
}

// Pinches the shape towards its y axis and draws it out to the right.
vec2 Distorted(vec2 point) {
    float x = point.x * mix(1.0, point.x * point.x, irisDistort);
    return vec2(x * (x >= 0.0 ? 1.0 + irisDistort : 1.0 - 0.5 * irisDistort), point.y);
}

void main() {
    float onRim = gl_Vertex.x;
    float index = int(gl_Vertex.y) == irisTotalSides ? 0.0 : gl_Vertex.y;
    vec2 point = Distorted(RimPoint(index)) * irisScale;
    depth = 1.0 - onRim;
    compPos = CompletionDirection(DirectionOf(point)) * onRim;
    gl_Position = Place(point * onRim, irisPos, irisRotation, irisConvex);
}
