#version 110
#include "object_vertex.glsl"

uniform vec2 glowPos;
uniform vec2 glowScale;
uniform vec2 glowRotation;

varying vec2 pixelPos;

// The quad covers the frame; the scissor box cuts it down to the glow.
void main() {
    pixelPos = Rotate((gl_Vertex.xy - glowPos) / vec2(aspectRatio, 1.0), glowRotation) * glowScale * 0.5;
    gl_Position = ClipPosition(gl_Vertex.xy);
}
