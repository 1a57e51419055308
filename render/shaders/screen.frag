#version 110
// The Screen blend mode's curve.

uniform sampler2D renderTex;
varying vec2 pixelPos;

void main() {
    vec3 tex = max(texture2D(renderTex, pixelPos).rgb, 0.0);
    gl_FragColor = vec4(log(tex * 2.0 + 1.0) * 0.6, 1.0);
}
