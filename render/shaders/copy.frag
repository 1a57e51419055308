#version 110
// A flare as it was drawn.

uniform sampler2D renderTex;
varying vec2 pixelPos;

void main() {
    gl_FragColor = vec4(texture2D(renderTex, pixelPos).rgb, 1.0);
}
