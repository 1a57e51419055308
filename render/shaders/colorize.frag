#version 110
// A flare tinted: mid tones take the colour, and highlights fade back to white.

uniform sampler2D renderTex;
uniform float colorize;
uniform vec3 color;
varying vec2 pixelPos;

void main() {
    vec3 tex = texture2D(renderTex, pixelPos).rgb;
    float lum = (max(tex.r, max(tex.g, tex.b)) + min(tex.r, min(tex.g, tex.b))) * 0.5;
    vec3 tint = lum <= 0.5 ? color * (lum * 2.0) : color * (1.0 - min(1.0, (lum - 0.5) * 0.5)) + (lum - 0.5);
    gl_FragColor = vec4(mix(tex, tint, colorize), 1.0);
}
