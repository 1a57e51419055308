#version 110
// The glass image, lit around each of eight lights.

uniform sampler2D renderTex;
uniform vec2 texScale;
uniform vec2 texOffset;
uniform float texInten;
uniform float texRadius;  // the reciprocal of the radius
uniform float texFalloff;
uniform vec2 lightPos[8];
uniform float lightOn[8];
varying vec2 pixelPos;

void main() {
    vec2 texPos = (pixelPos - 0.5) * texScale - texOffset;
    vec4 tex = texture2D(renderTex, texPos);

    float light = 0.0;
    for (int i = 0; i < 8; ++i)
        light += max(0.0, (1.0 - length(pixelPos - lightPos[i]) * texRadius) * lightOn[i]);

    // The power is capped as on the CPU, so that the frame stays finite.
    bool lit = light > 0.0 && texPos == clamp(texPos, 0.0, 1.0);
    float value = lit ? exp2(min(log2(light) * texFalloff, 64.0)) * texInten : 0.0;
    gl_FragColor = vec4(tex.bgr * tex.a * value, 1.0);
}
