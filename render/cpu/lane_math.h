// Lengths, angles and waves for four pixels at a time. The library's functions are far too slow per pixel.
#pragma once

#include "render/float4.h"
#include "render/geometry.h"

inline Float4 Saturate(Float4 value) {
    return Clamp(value, 0, 1);
}

inline Float4 Length(Float4 x, Float4 y) {
    return Sqrt(x * x + y * y);
}

// What is left over the nearest whole number, from -0.5 to 0.5. Beyond the range of a 32-bit integer the
// result is merely large.
inline Float4 OffWhole(Float4 value) {
    return value - Float4(_mm_cvtepi32_ps(_mm_cvtps_epi32(value.lanes)));
}

// 0.5 + 0.5 cos(2 pi turns), to 1e-5, and never outside 0 to 1.
inline Float4 RaisedCosine(Float4 turns) {
    const Float4 s = Min(Square(OffWhole(turns)), 0.25f);
    return Square(1 + s * (-4.934792f + s * (4.058036f + s * (-1.331812f + s * 0.219382f))));
}

// atan2(|across|, |along|), to 2e-5: from 0 on the axis to pi/2 at right angles to it.
inline Float4 AngleOffAxis(Float4 across, Float4 along) {
    const Float4 x = Abs(across);
    const Float4 y = Abs(along) + 1e-20f;  // the origin lies on the axis
    const Float4 t = (x - y) / (x + y);    // the tangent of the angle from the diagonal
    const Float4 s = t * t;
    return kPi / 4 +
           t * (0.9998660f + s * (-0.3302995f + s * (0.1801410f + s * (-0.0851330f + s * 0.0208351f))));
}

// |atan2(x, y)|: from 0 along +y to pi along -y.
inline Float4 AngleFromUp(Float4 x, Float4 y) {
    return Abs(Where(y < 0, kPi) - AngleOffAxis(x, y));
}
