// What the vertex stages of the hoop's band and of its lines share.

uniform vec2 layerSize;
uniform vec2 hoopPos;
uniform vec2 hoopScale;
uniform vec2 hoopAngle;
uniform float hoopLength;
uniform float hoopCenter;
uniform float hoopSpacing;
uniform int hoopSides;
uniform int hoopOffset;  // the first segment of this batch
uniform vec2 hoopOpacity[150];
uniform float completion;
uniform float compSoftness;
uniform float compRotation;

varying float along;
varying float opacity;

// One ray, in the hoop's own frame.
struct Segment {
    vec2 base;
    vec2 direction;
    vec2 ray;  // before it is shortened
    float opacity;
};

float SegmentOpacity(float angle) {
    float beyond = AngleFromUp(PI - angle + compRotation) - completion;
    return beyond <= 0.0 ? 1.0 : max(1.0 - beyond / (PI - completion) / compSoftness, 0.0);
}

Segment SegmentAt(int indexInBatch) {
    float even = float(indexInBatch + hoopOffset) / float(hoopSides);
    float centred = 2.0 * even - 1.0;
    float squared = centred * centred;
    float crowded = (squared * squared * centred * 0.5 + 0.5) * 0.6 + even * 0.4;
    float angle = 2.0 * PI * mix(even, crowded, hoopSpacing);

    // Rays point away from the light, and vanish where the ring passes through it.
    vec2 base = (Direction(angle) - vec2(0.0, 1.0)) * hoopScale * hoopCenter;
    vec2 direction = DirectionOf(base * layerSize);
    float reach = log(5.0 * AngleFromUp(angle) + 1.0) * 0.5 * hoopLength;
    return Segment(base, direction, direction * hoopScale * reach, SegmentOpacity(angle));
}
