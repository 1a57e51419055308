// The samplers and colour conversions. Beyond a picture's edge lies transparent black.
#pragma once

#include "hostapi/effect.h"

namespace standin {

extern const PF_Sampling8Suite1 kSampling8Suite;
extern const PF_Sampling16Suite1 kSampling16Suite;
extern const PF_SamplingFloatSuite1 kSamplingFloatSuite;
extern const PF_ColorCallbacks kColorCallbacks;

}  // namespace standin
