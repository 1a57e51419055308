// Directions in an object's own frame, measured from +y towards +x.

const float PI = 3.14159265;

vec2 Direction(float angle) {
    return vec2(sin(angle), cos(angle));
}

// The direction a quarter turn further on.
vec2 Sideways(vec2 v) {
    return vec2(v.y, -v.x);
}

// The unit vector; +y for the origin.
vec2 DirectionOf(vec2 v) {
    float size = length(v);
    return size > 0.0 ? v / size : vec2(0.0, 1.0);
}

// How far a direction is from +y, either way round: 0 to pi.
float AngleFromUp(vec2 direction) {
    return atan(abs(direction.x), direction.y + 1e-20);
}

float AngleFromUp(float angle) {
    return abs(mod(angle + PI, 2.0 * PI) - PI);
}

// `rotation` is a cosine and a sine.
vec2 Rotate(vec2 point, vec2 rotation) {
    return vec2(point.x * rotation.x - point.y * rotation.y, point.x * rotation.y + point.y * rotation.x);
}
