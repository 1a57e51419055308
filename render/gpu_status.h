// Whether frames may use the GPU, and why not. The System Info window shows these numbers.
#pragma once

#include <cstdint>

// The ranges carry meaning: 1 to 999 for something the machine lacks, 1000 to 1999 for a failed
// frame, 2000 and up for a verdict. The functions below compare only with these bounds, so a new
// value must lie within its group's range.
enum class GpuStatus : int32_t {
    // Below 0, so that none of the three functions below claims it.
    SwitchedOff = -1,
    Usable = 0,

    // The machine lacks something.
    NoWindow = 1,
    NoDeviceContext = 2,
    NoPixelFormat = 3,
    PixelFormatRefused = 4,
    NoContext = 5,
    ContextNotCurrent = 6,
    NoOpenGl2 = 10,
    NoFramebuffers = 11,
    NoVertexBuffers = 12,
    NoPixelBuffers = 13,
    VertexBuffersNotCreated = 14,
    VertexBuffersNotFilled = 15,
    GlowProgramFailed = 16,
    CircleProgramFailed = 17,
    StreakProgramFailed = 18,
    IrisProgramFailed = 19,
    CustomProgramFailed = 20,
    SpikeProgramFailed = 21,
    GlintProgramFailed = 22,
    SparkleProgramFailed = 23,
    HoopProgramFailed = 24,
    HoopLinesProgramFailed = 25,
    ColorizeProgramFailed = 26,
    CopyProgramFailed = 27,
    ScreenProgramFailed = 28,
    LensTextureProgramFailed = 29,
    ErrorAfterPrograms = 30,
    SpikeBallProgramFailed = 31,

    // A frame failed.
    CrashedBeginningFrame = 1000,
    CrashedInRender = 1001,
    CrashedInPreview = 1002,
    CrashedInSelfTest = 1003,
    SelfTestNotBegun = 1004,

    // The self-test's verdicts.
    PictureDiffers = 2000,
    SlowerThanCpu = 3000,
};

// NoOpenGl2, at 10, counts, while Usable and SwitchedOff do not.
constexpr bool IsUnsupported(GpuStatus status) {
    return status > GpuStatus::Usable && status < GpuStatus::CrashedBeginningFrame;
}

constexpr bool IsFrameFailure(GpuStatus status) {
    return status >= GpuStatus::CrashedBeginningFrame && status < GpuStatus::PictureDiffers;
}

// There is no upper bound, so SlowerThanCpu at 3000 is included. A passed test gives Usable, which
// is not.
constexpr bool IsSelfTestVerdict(GpuStatus status) {
    return status >= GpuStatus::PictureDiffers;
}
