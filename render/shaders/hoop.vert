#version 110
#include "object_vertex.glsl"
#include "hoop_segment.glsl"

// The strip runs base, tip, base, tip.
void main() {
    int index = int(gl_Vertex.y / 2.0);
    Segment segment = SegmentAt(index);
    vec2 random = hoopOpacity[index];
    along = 1.0 - abs(gl_Vertex.z);
    opacity = segment.opacity * mix(1.0, 0.8 + 2.0 * random.y, along);
    gl_Position = Place(segment.base + segment.ray * (1.0 - random.x) * along, hoopPos, hoopAngle);
}
