// What discs and polygons share: a soft edge and an outline, by the depth from the rim (0) to the centre (1).

uniform float borderThick;
uniform float borderSmooth;
uniform float borderIntensity;

float FilledShape(float depth, float brightness, float smoothness) {
    float outline = borderThick > 0.0 ? Saturate((1.0 - depth / borderThick) / borderSmooth) : 0.0;
    return Saturate(depth / smoothness) * (brightness + outline * borderIntensity);
}
