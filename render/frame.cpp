/*
 * Opens, composites and closes a frame, on the GPU where that works and on the CPU otherwise.
 * BeginFrame makes the choice on the first sub-sample and keeps it in state.gpuFrame, which the
 * later calls follow. Each way out of a frame passes through CloseFrame, which returns the locks
 * and buffers.
 */
#include "render/frame.h"

#include <algorithm>
#include <numbers>

#include "framework/system/crash_guard.h"
#include "render/cpu/cpu_frame.h"
#include "render/gl/context.h"
#include "render/gl/gpu_frame.h"

namespace {

void StoreInputs(RendererState& state, const PF_InData& in, const FrameRequest& request) {
    // Assigning the whole base resets any input not named here, and leaves the rest of the state
    // alone.
    static_cast<FrameInputs&>(state) = {
        .inData = &in,
        .outputPixels = request.output.data,
        .rowBytes = request.output.rowbytes,
        .bitDepth = request.bitDepth,
        .bufferWidth = request.output.width,
        .bufferHeight = request.output.height,
        .frameWidth = request.frameWidth,
        .frameHeight = request.frameHeight,
        .aspect = static_cast<float>(std::max(request.frameHeight, 1)) / std::max(request.frameWidth, 1),
        .frameOffset = request.frameOffset,
        .renderMode = request.renderMode,
        .colorMode = request.colorMode,
        .evolution = request.evolutionDegrees * 0.1f,
        .timeSeconds = request.timeSeconds,
        .sampleWeight = request.sampleWeight,
    };
    // Neutral values, until DrawFlare reads the document's own.
    state.saturationFactor = state.contrastFactor = 1;
}

void CloseFrame(RendererState& state) {
    state.frameBegun = false;
    state.customLayersUploaded = false;
    state.workArea = nullptr;
    state.scratchBuffer = state.accumBuffer = nullptr;
    for (TextureEntry& entry : state.elementTextures) entry.lockedPixels.Reset();
    for (TextureEntry& entry : state.glassTextures) entry.lockedPixels.Reset();

    FrameLoans& loans = state.loans;
    // The locks go before copyHandle, since a lock must not outlast the memory it holds.
    for (auto* lock : {&loans.workLock, &loans.scratchLock, &loans.accumLock, &loans.copyLock}) lock->Reset();
    loans.copyHandle.Reset();
    loans.floatSampling.reset();
}

// A GPU that fails here is given up until InitGl runs again.
bool TryGpu(RendererState& state) {
    if (state.status != GpuStatus::Usable || !state.glUp || state.PixelCount() == 0) return false;
    bool begun = false;
    if (!RunGuarded([&] { begun = BeginGpuFrame(state); })) state.status = GpuStatus::CrashedBeginningFrame;
    if (!begun) ReleaseGl(state);
    return begun;
}

}  // namespace

PF_Err BeginFrame(RendererState& state, const PF_InData& in, const FrameRequest& request) {
    StoreInputs(state, in, request);
    // A later sub-sample adds to the open frame. On the CPU there is nothing to prepare; on the
    // GPU the private context must be current again, or the frame is lost.
    if (!request.firstSample && state.frameBegun) {
        if (!state.gpuFrame || MakePrivateContextCurrent(state)) return PF_Err_NONE;
        AbandonFrame(state);
        return PF_Err_INTERNAL_STRUCT_DAMAGED;
    }

    // Gives back what an unfinished earlier frame still holds. Unlike AbandonFrame, this keeps
    // triggerPreviewObject for the frame about to start.
    CloseFrame(state);
    state.gpuFrame = request.useGpu && TryGpu(state);
    if (const PF_Err error = state.gpuFrame ? PF_Err_NONE : BeginCpuFrame(state)) {
        AbandonFrame(state);
        return error;
    }
    state.frameBegun = true;
    return PF_Err_NONE;
}

void CompositeFlare(RendererState& state) {
    state.gpuFrame ? CompositeGpuFlare(state) : CompositeCpuFlare(state);
}

PF_Err EndFrame(RendererState& state) {
    if (!state.frameBegun) return PF_Err_INTERNAL_STRUCT_DAMAGED;
    PF_Err error = PF_Err_NONE;
    if (state.gpuFrame) {
        error = EndGpuFrame(state);
    } else {
        EndCpuFrame(state);
    }
    // Comes last, because writing the output still needs the frame's buffers.
    AbandonFrame(state);
    return error;
}

void AbandonFrame(RendererState& state) {
    CloseFrame(state);
    state.triggerPreviewObject = nullptr;
}

float MatteBoxFactor(const RendererState& state, float startRangeOffset) {
    const Vec2 light = state.lightPos * 2 - 1;  // the frame spans -1 to 1
    const float range = std::max(state.matteStartRange + startRangeOffset, 0.0f);
    // How far v lies outside the box, 0 within it. A light at 1.25 across the frame maps to 1.5;
    // with a range of 0.2 the side is 1.2 and the excess 0.3, so a fade of 0.6 gives a factor of
    // 0.5.
    const auto beyondBox = [side = range + 1](float v) { return v - std::clamp(v, -side, side); };

    float distance = 0;
    switch (state.matteShape) {
    case MatteShape::Box: distance = Length({beyondBox(light.x), beyondBox(light.y)}); break;
    // At range 0 the curve passes through the frame's corners, which lie at a length of sqrt(2).
    // Inside it the distance is negative, and the clamp below turns that into 1.
    case MatteShape::Ellipse: distance = Length(light) - (range + std::numbers::sqrt2_v<float>); break;
    default: return 1;
    }
    // Without a fade the edge is hard, and a division by zero is avoided. A light exactly on the
    // edge counts as inside.
    if (state.matteFade == 0) return distance > 0 ? 0 : 1;
    return std::clamp(1 - distance / state.matteFade, 0.0f, 1.0f);
}
