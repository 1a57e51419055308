// What the fragment stages of Shimmer and Glint share.

uniform float spikeBrightness;

varying float along;
varying vec2 compPos;

// From 10 at the centre to 0 at the tip. In a sliver of a triangle, `along` may be far out of range.
float RayValue() {
    float t = Saturate(along);
    return (1.0 - t) / (0.6 * t + 0.1) * spikeBrightness * CompletionFactor(compPos);
}
