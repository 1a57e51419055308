#include "plugin/lights/flicker.h"

#include <algorithm>
#include <cmath>

#include "plugin/common/param_values.h"
#include "render/random.h"

namespace {

constexpr double kPhasePerTimeAndSpeed = 0.00001;

// In units of phase.
constexpr double kLongestGap = 1.25;
constexpr double kGapSpread = 0.5;
constexpr double kLeastPulseWidth = 0.03;
constexpr double kPulseWidthPerSpeed = 0.0097;

// From 0 to 1.
double NextFraction() {
    return static_cast<double>(NextRandom()) / kLargestRandom;
}

// Events lie about one unit of phase apart, and each has a random value. An event takes two draws, its time
// and then its value; saved projects depend on that order.
struct Events {
    double next = NextFraction();
    double previous = next - 1;
    double previousValue = NextFraction();
    double nextValue = 0;  // smooth flicker only

    void AdvanceTo(double phase, FlickerType type) {
        while (next <= phase) {
            previous = next;
            next += kLongestGap - kGapSpread * NextFraction();
            const double value = NextFraction();
            previousValue = type == FlickerType::Sharp ? value : nextValue;
            nextValue = value;
        }
    }
};

// A triangle that rises over `width` and falls over as much.
double Pulse(double sinceEvent, double width) {
    return std::max(0.0, 1 - std::abs(sinceEvent - width) / width);
}

}  // namespace

float ComputeFlicker(const PF_InData& in, int32_t seed) {
    const ParamReader params(in);
    const float amount = params.Slider(EffectParam::FlickerAmount);
    if (amount == 0) return 0;  // spares a checkout for every frame since time 0
    const auto type = params.Choice<FlickerType>(EffectParam::FlickerType);

    // "Speed" may be animated, so the phase is its sum over all the frames so far.
    double phase = 0;
    double speed = 0;
    const int32_t step = in.local_time_step;
    for (int64_t time = 0; step > 0 && time < in.current_time; time += step) {
        speed = CheckedOutParam(in, EffectParam::FlickerSpeed, static_cast<int32_t>(time))->u.fs_d.value;
        phase += step * speed * kPhasePerTimeAndSpeed;
    }

    gRandomState = seed;
    Events events;
    if (type != FlickerType::Sharp) events.nextValue = NextFraction();
    events.AdvanceTo(phase, type);

    const double sinceEvent = phase - events.previous;
    if (type == FlickerType::Sharp)
        return static_cast<float>(amount * (events.previousValue - 0.5) *
                                  Pulse(sinceEvent, kLeastPulseWidth + kPulseWidthPerSpeed * speed));
    const double value =
        std::lerp(events.previousValue, events.nextValue, sinceEvent / (events.next - events.previous));
    return static_cast<float>(amount * (value - 0.5));
}
