// What the vertex stages of the lens objects share.
#include "angles.glsl"

uniform float aspectRatio;
uniform float compOffset;

vec4 ClipPosition(vec2 framePosition) {
    return vec4(framePosition * 2.0 - 1.0, 0.0, 1.0);
}

// From an object's own frame to clip space.
vec4 Place(vec2 point, vec2 position, vec2 rotation, float shear) {
    vec2 turned = Rotate(point, rotation);
    return ClipPosition(vec2(turned.y * shear + turned.x * aspectRatio, turned.y) + position);
}

vec4 Place(vec2 point, vec2 position, vec2 rotation) {
    return Place(point, position, rotation, 0.0);
}

// A direction with the completion's offset added, for CompletionFactor.
vec2 CompletionDirection(vec2 direction) {
    return Rotate(direction, vec2(cos(compOffset), -sin(compOffset)));
}
