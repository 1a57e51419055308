// Four floats at a time (SSE2), so that a formula reads as it does for one.
#pragma once

#include <emmintrin.h>

// The outcome of a comparison in each lane.
struct Mask4 {
    __m128 bits;

    friend Mask4 operator&(Mask4 a, Mask4 b) { return {_mm_and_ps(a.bits, b.bits)}; }
    friend Mask4 operator|(Mask4 a, Mask4 b) { return {_mm_or_ps(a.bits, b.bits)}; }
    friend Mask4 operator!(Mask4 a) { return {_mm_xor_ps(a.bits, _mm_castsi128_ps(_mm_set1_epi32(-1)))}; }
};

inline bool Any(Mask4 mask) {
    return _mm_movemask_ps(mask.bits) != 0;
}

// A plain number converts, and stands for all four lanes.
struct Float4 {
    __m128 lanes;

    Float4() = default;
    Float4(__m128 values) : lanes(values) {}
    Float4(float value) : lanes(_mm_set1_ps(value)) {}
    Float4(float a, float b, float c, float d) : lanes(_mm_setr_ps(a, b, c, d)) {}

    static Float4 Load(const float* values) { return _mm_loadu_ps(values); }
    void Store(float* values) const { _mm_storeu_ps(values, lanes); }

    float operator[](int lane) const { return lanes[lane]; }
    // One lane in all four.
    template <int kLane>
    Float4 Spread() const {
        return _mm_shuffle_ps(lanes, lanes, kLane * 0b01010101);
    }

    friend Float4 operator-(Float4 a) { return -a.lanes; }
    friend Float4 operator+(Float4 a, Float4 b) { return a.lanes + b.lanes; }
    friend Float4 operator-(Float4 a, Float4 b) { return a.lanes - b.lanes; }
    friend Float4 operator*(Float4 a, Float4 b) { return a.lanes * b.lanes; }
    friend Float4 operator/(Float4 a, Float4 b) { return a.lanes / b.lanes; }
    Float4& operator+=(Float4 b) { return *this = *this + b; }
    Float4& operator*=(Float4 b) { return *this = *this * b; }

    friend Mask4 operator==(Float4 a, Float4 b) { return {_mm_cmpeq_ps(a.lanes, b.lanes)}; }
    friend Mask4 operator<(Float4 a, Float4 b) { return {_mm_cmplt_ps(a.lanes, b.lanes)}; }
    friend Mask4 operator<=(Float4 a, Float4 b) { return {_mm_cmple_ps(a.lanes, b.lanes)}; }
    friend Mask4 operator>(Float4 a, Float4 b) { return b < a; }
    friend Mask4 operator>=(Float4 a, Float4 b) { return b <= a; }
};

inline Float4 Select(Mask4 mask, Float4 yes, Float4 no) {
    return _mm_or_ps(_mm_and_ps(mask.bits, yes.lanes), _mm_andnot_ps(mask.bits, no.lanes));
}

// `value` where the mask holds and 0 elsewhere, even if it is NaN there.
inline Float4 Where(Mask4 mask, Float4 value) {
    return _mm_and_ps(mask.bits, value.lanes);
}

// Min and Max answer `limit` for a NaN, and Clamp answers `low`.
inline Float4 Min(Float4 value, Float4 limit) {
    return _mm_min_ps(value.lanes, limit.lanes);
}

inline Float4 Max(Float4 value, Float4 limit) {
    return _mm_max_ps(value.lanes, limit.lanes);
}

inline Float4 Clamp(Float4 value, Float4 low, Float4 high) {
    return Min(Max(value, low), high);
}

inline Float4 Abs(Float4 value) {
    return _mm_andnot_ps(_mm_set1_ps(-0.0f), value.lanes);
}

inline Float4 Sqrt(Float4 value) {
    return _mm_sqrt_ps(value.lanes);
}

inline Float4 Square(Float4 value) {
    return value * value;
}

// For values that a 32-bit integer can hold.
inline Float4 Floor(Float4 value) {
    const Float4 truncated = _mm_cvtepi32_ps(_mm_cvttps_epi32(value.lanes));
    return truncated - Where(truncated > value, 1);
}

// Turns four rows into four columns.
inline void Transpose(Float4& a, Float4& b, Float4& c, Float4& d) {
    _MM_TRANSPOSE4_PS(a.lanes, b.lanes, c.lanes, d.lanes);
}
