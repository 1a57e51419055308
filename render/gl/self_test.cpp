/*
 * Renders a reference flare on the GPU and on the CPU, and turns the comparison into a status.
 * RunSelfTest builds the test and runs it under a guard. Run draws an untimed GPU frame, then a
 * timed one on each path, through the same BeginFrame, DrawFlare and EndFrame. JudgeSelfTest looks
 * at the times first and at the pixels only if those pass.
 */
#include "render/gl/self_test.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "framework/system/clock.h"
#include "framework/system/crash_guard.h"
#include "render/frame.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 400;
constexpr double kLargestDifference = 0.155;  // as a share of all the light in the pictures
constexpr double kShortestCpuTime = 0.75;     // as a share of the GPU's

enum class Path { Cpu, Gpu };

class SelfTest {
public:
    SelfTest(RendererState& state, const PF_InData& in) : state_(state), in_(in) {
        using enum LensObjectType;
        for (const LensObjectType type : {Glow, Caustic, Glint, Hoop, Iris, LensOrbs, MultiIris, Shimmer,
                                          Sparkle, SpikeBall, Streak, Ring})
            document_.AddObject(type);
    }

    // A first frame that begins without an error but leaves gpuFrame unset is refused too, or the
    // CPU might be compared with itself.
    GpuStatus Run() {
        state_.status = GpuStatus::Usable;
        // The first frame warms the driver up.
        if (Begin(Path::Gpu, gpuImage_) || !state_.gpuFrame) return GpuStatus::SelfTestNotBegun;
        Finish();
        const TimedPicture gpu = Draw(Path::Gpu, gpuImage_);
        return JudgeSelfTest(gpu, Draw(Path::Cpu, cpuImage_));
    }

private:
    using Image = std::vector<PF_Pixel>;

    // The image must hold kWidth * kHeight pixels, since its rows are described as having no
    // padding.
    PF_Err Begin(Path path, Image& image) {
        const PF_EffectWorld output = {
            .data = image.data(), .rowbytes = kWidth * sizeof(PF_Pixel), .width = kWidth, .height = kHeight};
        return BeginFrame(
            state_, in_,
            {.output = output, .frameWidth = kWidth, .frameHeight = kHeight, .useGpu = path == Path::Gpu});
    }

    void Finish() {
        DrawFlare(state_, document_, {.light = {0.3f, 0.3f}});
        if (EndFrame(state_)) throw std::runtime_error("a self-test frame could not be read back");
    }

    // The time covers beginning, drawing and reading back. The result only views `image`, so it
    // must not outlive the test that owns it.
    TimedPicture Draw(Path path, Image& image) {
        const double start = CurrentTimeMs();
        if (Begin(path, image)) throw std::runtime_error("a self-test frame could not be begun");
        Finish();
        return {image, CurrentTimeMs() - start};
    }

    RendererState& state_;
    const PF_InData& in_;
    FlareDocument document_;
    Image gpuImage_ = Image(kWidth * kHeight);
    Image cpuImage_ = Image(kWidth * kHeight);
};

}  // namespace

GpuStatus RunSelfTest(RendererState& state, const PF_InData& in) {
    // Stands unless Run returns, so an exception or a crash on the way needs no code of its own.
    GpuStatus verdict = GpuStatus::CrashedInSelfTest;
    // Declared outside the guarded call, so that its image buffers still exist when AbandonFrame
    // runs.
    std::optional<SelfTest> test;
    RunGuarded([&] { verdict = test.emplace(state, in).Run(); });
    AbandonFrame(state);
    return verdict;
}

GpuStatus JudgeSelfTest(const TimedPicture& gpu, const TimedPicture& cpu) {
    // For a GPU frame of 40 ms the limit is 30 ms: a CPU frame of 29 ms fails the GPU, one of 30
    // ms does not.
    if (cpu.milliseconds < kShortestCpuTime * gpu.milliseconds) return GpuStatus::SlowerThanCpu;
    int64_t difference = 0, light = 0;
    for (size_t i = 0; i < gpu.pixels.size(); ++i) {
        for (const auto channel : {&PF_Pixel::red, &PF_Pixel::green, &PF_Pixel::blue}) {
            // A channel of 200 against 180 adds 20 to the difference and 200 to the light, a share
            // of 0.1, which is within the limit. Alpha is not compared. Two black pictures give 0
            // > 0, and pass.
            difference += std::abs(gpu.pixels[i].*channel - cpu.pixels[i].*channel);
            light += std::max(gpu.pixels[i].*channel, cpu.pixels[i].*channel);
        }
    }
    return difference > kLargestDifference * light ? GpuStatus::PictureDiffers : GpuStatus::Usable;
}
