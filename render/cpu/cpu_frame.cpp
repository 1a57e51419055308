#include "render/cpu/cpu_frame.h"

#include <cstring>
#include <numbers>
#include <utility>

#include "render/float_frame.h"
#include "render/output/output.h"

namespace {

// Zeroes what the last frame left in a buffer whose rows were `width` pixels long.
void Clear(FramePixel* pixels, int32_t width, PixelBox& box) {
    const FloatFrame frame = {pixels, width, box};
    for (int y = box.y0; y < box.y1; ++y)
        std::memset(frame.LitPart(y).data(), 0, frame.LitPart(y).size_bytes());
    box = {};
}

bool EnsureFloatBuffers(RendererState& state) {
    const size_t bytes = state.PixelCount() * sizeof(FramePixel);
    if (state.scratchHandle && state.bufferCapacity >= bytes) return true;
    DisposeFloatBuffers(state);
    OwnedHandle scratch(*state.inData, bytes + kAlignmentSlack),
        accum(*state.inData, bytes + kAlignmentSlack);
    if (!scratch || !accum) return false;
    state.scratchHandle = std::move(scratch);
    state.accumHandle = std::move(accum);
    state.bufferCapacity = bytes;
    return true;
}

std::byte* LockAligned(const RendererState& state, const OwnedHandle& handle, LockedHandle<std::byte>& lock) {
    lock = {*state.inData, handle.Get()};
    return lock ? lock.Get() + -reinterpret_cast<uintptr_t>(lock.Get()) % kAlignmentSlack : nullptr;
}

// The host may move a handle between frames. The boxes survive that only while the pixels start at the
// handle's first byte, as they do in memory that is aligned already.
void ClearBuffers(RendererState& state) {
    const bool unshifted = static_cast<void*>(state.scratchBuffer) == state.loans.scratchLock.Get() &&
                           static_cast<void*>(state.accumBuffer) == state.loans.accumLock.Get();
    if (state.boxesKnown && unshifted) {
        Clear(state.scratchBuffer, state.frameBox.Width(), state.scratchBox);
        Clear(state.accumBuffer, state.frameBox.Width(), state.accumBox);
    } else {
        std::memset(state.scratchBuffer, 0, state.bufferCapacity);
        std::memset(state.accumBuffer, 0, state.bufferCapacity);
        state.scratchBox = state.accumBox = {};
    }
    state.boxesKnown = unshifted;
}

void SwapBuffers(RendererState& state) {
    std::swap(state.scratchHandle, state.accumHandle);
    std::swap(state.loans.scratchLock, state.loans.accumLock);
    std::swap(state.scratchBuffer, state.accumBuffer);
    std::swap(state.scratchBox, state.accumBox);
}

// Mid tones take the colour, and highlights fade back to white.
Rgb4 Tinted(Rgb4 flare, Rgb4 color, Float4 amount) {
    const Float4 lightness = (Brightest(flare) + Darkest(flare)) * 0.5f;
    const Float4 highlight = Max(lightness - 0.5f, 0);
    const Float4 strength = Min(lightness * 2, 1) - Min(highlight * 0.5f, 1);
    return flare * (1 - amount) + color * (strength * amount) + highlight * amount;
}

// For x of at least 1. Exact at 1, so that black stays black; elsewhere within a ten-thousandth of itself.
Float4 NaturalLog(Float4 x) {
    constexpr int32_t kRootOfHalf = 0x3F3504F3;
    const __m128i bits = _mm_castps_si128(x.lanes);
    const __m128i exponent = _mm_srai_epi32(_mm_sub_epi32(bits, _mm_set1_epi32(kRootOfHalf)), 23);
    const Float4 mantissa = _mm_castsi128_ps(_mm_sub_epi32(bits, _mm_slli_epi32(exponent, 23)));
    const Float4 s = (mantissa - 1) / (mantissa + 1);
    return Float4(_mm_cvtepi32_ps(exponent)) * std::numbers::ln2_v<float> + s * (2 + s * s * 0.6766f);
}

Float4 ScreenCurve(Float4 value) {
    return NaturalLog(Max(value, 0) * 2 + 1) * 0.6f;
}

}  // namespace

PF_Err BeginCpuFrame(RendererState& state) {
    if (!EnsureFloatBuffers(state)) return PF_Err_OUT_OF_MEMORY;
    FrameLoans& loans = state.loans;
    state.workArea = LockAligned(state, state.workHandle, loans.workLock);
    state.scratchBuffer =
        reinterpret_cast<FramePixel*>(LockAligned(state, state.scratchHandle, loans.scratchLock));
    state.accumBuffer = reinterpret_cast<FramePixel*>(LockAligned(state, state.accumHandle, loans.accumLock));
    if (!state.workArea || !state.scratchBuffer || !state.accumBuffer) return PF_Err_OUT_OF_MEMORY;

    ClearBuffers(state);
    state.scissorBox = state.frameBox = {0, 0, state.bufferWidth, state.bufferHeight};
    state.rasterFlags = kRasterDefault;
    return PF_Err_NONE;
}

// Only a tint needs the flare on its own. Any other is drawn straight over the sum so far, and is then
// composited as a first flare is.
void BeginCpuFlare(RendererState& state) {
    if (state.colorizeAmount <= 0) SwapBuffers(state);
}

void CompositeCpuFlare(RendererState& state) {
    const FloatFrame flare = {state.scratchBuffer, state.bufferWidth, state.scratchBox};
    const FloatFrame sum = {state.accumBuffer, state.bufferWidth, state.accumBox};
    const auto tinted = [color = Rgb4(state.flareColor), amount = Float4(state.colorizeAmount)](Rgb4 colors) {
        return Tinted(colors, color, amount);
    };
    // The first flare is the sum so far, so the buffers need only change places.
    const bool first = sum.lit.Empty();
    if (!first) sum.lit.Include(flare.lit);

    for (int y = flare.lit.y0; y < flare.lit.y1; ++y) {
        if (state.colorizeAmount > 0) ChangeColors(flare.LitPart(y), tinted);
        if (first) continue;
        FramePixel* total = sum.Row(y) + flare.lit.x0;
        for (FramePixel& pixel : flare.LitPart(y)) *total++ += std::exchange(pixel, 0);
    }
    if (first) SwapBuffers(state);
    state.scratchBox = {};
}

void EndCpuFrame(RendererState& state) {
    const Float4 weight = state.sampleWeight;
    RowPass average;
    if (state.blendMode == BlendMode::Screen) {
        average = [=](std::span<FramePixel> row) {
            ChangeColors(row, [=](Rgb4 sum) { return (sum * weight).Map(ScreenCurve); });
        };
    } else if (state.sampleWeight != 1) {
        average = [=](std::span<FramePixel> row) {
            for (FramePixel& pixel : row) pixel *= weight;
        };
    }
    WriteOutput(state, {state.accumBuffer, state.bufferWidth, state.accumBox}, average);
}

void DisposeFloatBuffers(RendererState& state) {
    state.scratchHandle.Reset();
    state.accumHandle.Reset();
    state.bufferCapacity = 0;
    state.boxesKnown = false;
}
