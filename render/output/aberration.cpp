/*
 * Shifts colour channels of the finished frame against each other by sampling a copy of it at
 * points nearer the centre. The copy is needed because results are written over the frame while
 * later pixels still have to read the old colours. Its memory and the host's float sampler are
 * held in the state's loans or the scratch buffer, and if either is not to be had the frame stays
 * as it was. After a successful run the whole frame counts as lit.
 */
#include "render/output/aberration.h"

#include <algorithm>

#include "hostapi/pixels.h"

namespace {

// Room for a copy of the frame. On the CPU path the scratch buffer has done its work by now.
PF_PixelFloat* BorrowCopy(RendererState& state) {
    if (!state.gpuFrame) {
        state.scratchBox = state.frameBox;
        return reinterpret_cast<PF_PixelFloat*>(state.scratchBuffer);
    }
    FrameLoans& loans = state.loans;
    // The handle is stored before it is locked, and both stay in the loans, so the pointer
    // outlives this function.
    loans.copyHandle = OwnedHandle(*state.inData, state.PixelCount() * sizeof(PF_PixelFloat));
    loans.copyLock = {*state.inData, loans.copyHandle.Get()};
    return reinterpret_cast<PF_PixelFloat*>(loans.copyLock.Get());
}

// Pushes `from` on by `amount` times the way from `plain` to `shifted`.
float Pushed(float from, float plain, float shifted, float amount) {
    return std::max(0.0f, from + amount * (shifted - plain));
}

}  // namespace

bool WantsChromaticAberration(const RendererState& state) {
    return state.aberrationIntensity > 0 && state.aberrationSpread > 0 &&
           (state.aberrationType == AberrationType::PurpleFringe ||
            state.aberrationType == AberrationType::RedBlueShift);
}

void ApplyChromaticAberration(RendererState& state, const FloatFrame& frame) {
    if (!WantsChromaticAberration(state) || frame.lit.Empty()) return;
    PF_PixelFloat* const copy = BorrowCopy(state);
    const auto& sampling = state.loans.floatSampling.emplace(*state.inData);
    if (!copy || !sampling) return;

    const int32_t width = state.bufferWidth, height = state.bufferHeight;
    // The sampler wants the host's pixel layout, alpha first, so the channels are rearranged here.
    // Alpha is 1 throughout.
    std::transform(frame.pixels, frame.pixels + state.PixelCount(), copy, [](FramePixel pixel) {
        return PF_PixelFloat{.alpha = 1, .red = pixel[0], .green = pixel[1], .blue = pixel[2]};
    });
    PF_EffectWorld world = {.data = reinterpret_cast<PF_Pixel*>(copy),
                            .rowbytes = width * static_cast<int32_t>(sizeof *copy),
                            .width = width,
                            .height = height};
    const PF_SampPB source = {.src = &world};
    const auto sampleAt = [&, sampler = sampling->subpixel_sample_float](Vec2 position) {
        // Starts at zero, so a sample the host does not fill in counts as black.
        PF_PixelFloat sample{};
        sampler(state.inData->effect_ref, ToFixed(position.x), ToFixed(position.y), &source, &sample);
        return sample;
    };

    const Vec2 center = {width / 2.0f, height / 2.0f};
    const float intensity = state.aberrationIntensity;
    // Colour can move out of the rectangle that was lit before, and rows outside it would be
    // written as dark.
    frame.lit = {0, 0, width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 position = {static_cast<float>(x), static_cast<float>(y)};
            // Grows with the distance from the centre: at a spread of 10, a pixel 400 to the right
            // of it reads from 16 pixels further in.
            const Vec2 shift = (position - center) * (0.004f * state.aberrationSpread);
            const PF_PixelFloat plain = WorldRow<PF_PixelFloat>(world, y)[x];
            const float r = plain.red, g = plain.green, b = plain.blue;
            const PF_PixelFloat once = sampleAt(position - shift);
            // Red is pushed twice as hard as blue, and green stays.
            if (state.aberrationType == AberrationType::PurpleFringe) {
                frame.Row(y)[x] = {Pushed(r, r, once.red, 2 * intensity), g,
                                   Pushed(b, b, once.blue, intensity), 0};
            } else {
                const PF_PixelFloat twice = sampleAt(position - shift * 2);
                // Red stays, green comes from one shift inwards and blue from two. The push starts
                // at the shifted sample: at intensity 0.5, green 0.2 with a sample of 0.3 becomes
                // 0.4.
                frame.Row(y)[x] = {r, Pushed(once.green, g, once.green, 2 * intensity),
                                   Pushed(twice.blue, b, twice.blue, 2 * intensity), 0};
            }
        }
    }
}
