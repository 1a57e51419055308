#version 110
#include "object_vertex.glsl"
#include "hoop_segment.glsl"

uniform float hoopThick;

varying vec2 pos;

void main() {
    int index = int(gl_Vertex.x);
    vec2 corner = gl_Vertex.zw;
    Segment segment = SegmentAt(index);
    vec2 random = hoopOpacity[index];
    vec2 side = Sideways(segment.direction) * hoopThick * 0.01;

    pos = corner * sqrt(2.0);
    along = (1.0 - corner.x) / 2.0;
    opacity = segment.opacity;
    vec2 point = segment.base + segment.ray * (random.y + (1.0 - random.x) * along) - side * corner.y;
    gl_Position = Place(point, hoopPos, hoopAngle);
}
