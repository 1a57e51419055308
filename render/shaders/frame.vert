#version 110
// Spreads the unit quad over the viewport, for every pass over a whole frame.

varying vec2 pixelPos;

void main() {
    gl_Position = gl_Vertex * 2.0 - 1.0;
    pixelPos = gl_Vertex.xy;
}
