// An owner for one of the host's suites, found by its type.
#pragma once

#include "hostapi/effect.h"

struct SuiteId {
    const char* name;
    int version;
};

template <typename Functions>
extern const SuiteId kSuiteId;

template <>
inline constexpr SuiteId kSuiteId<PF_Sampling8Suite1>{kPFSampling8Suite, kPFSampling8SuiteVersion1};
template <>
inline constexpr SuiteId kSuiteId<PF_Sampling16Suite1>{kPFSampling16Suite, kPFSampling16SuiteVersion1};
template <>
inline constexpr SuiteId kSuiteId<PF_SamplingFloatSuite1>{kPFSamplingFloatSuite,
                                                          kPFSamplingFloatSuiteVersion1};

// Acquired on construction, released on destruction. False when the host refused it.
template <typename Functions>
class Suite {
public:
    explicit Suite(const PF_InData& in)
        : basic_(in.pica_basicP), error_(basic_->AcquireSuite(kId.name, kId.version, &functions_)) {}
    Suite(const Suite&) = delete;
    Suite& operator=(const Suite&) = delete;
    ~Suite() {
        if (!error_) basic_->ReleaseSuite(kId.name, kId.version);
    }

    explicit operator bool() const { return !error_; }
    PF_Err Error() const { return error_; }
    const Functions* operator->() const { return static_cast<const Functions*>(functions_); }

private:
    static constexpr SuiteId kId = kSuiteId<Functions>;

    const SPBasicSuite* basic_;
    const void* functions_ = nullptr;
    PF_Err error_;
};
