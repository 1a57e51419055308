// An owner for one of the host's suites, found by its type.
#pragma once

#include "hostapi/app.h"
#include "hostapi/drawing.h"
#include "hostapi/effect.h"
#include "hostapi/error.h"
#include "hostapi/frames.h"
#include "hostapi/loan.h"
#include "hostapi/params.h"
#include "hostapi/paths.h"
#include "hostapi/project.h"

struct SuiteId {
    const char* name;
    int version;
};

// Declared without a value on purpose of lookup: a function table with no specialisation below has
// no constant to initialise Suite::kId, so using a Suite of it fails to compile.
template <typename Functions>
extern const SuiteId kSuiteId;

// Name, version and structure belong together. Suite casts the host's pointer to the structure
// without a check, so a new version number needs a structure with that version's layout.
template <>
inline constexpr SuiteId kSuiteId<PF_Sampling8Suite1>{kPFSampling8Suite, kPFSampling8SuiteVersion1};
template <>
inline constexpr SuiteId kSuiteId<PF_Sampling16Suite1>{kPFSampling16Suite, kPFSampling16SuiteVersion1};
template <>
inline constexpr SuiteId kSuiteId<PF_SamplingFloatSuite1>{kPFSamplingFloatSuite,
                                                          kPFSamplingFloatSuiteVersion1};
template <>
inline constexpr SuiteId kSuiteId<PF_AppSuite>{"PF AE App Suite", 6};
template <>
inline constexpr SuiteId kSuiteId<PF_PointParamSuite>{"PF PointParamSuite", 1};
template <>
inline constexpr SuiteId kSuiteId<PF_PathQuerySuite>{"PF Path Query Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<PF_PathDataSuite>{"PF Path Data Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<AEGP_UtilitySuite>{"AEGP Utility Suite", 10};
template <>
inline constexpr SuiteId kSuiteId<AEGP_PFInterfaceSuite>{"AEGP PF Interface Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<AEGP_EffectSuite>{"AEGP Effect Suite", 2};
template <>
inline constexpr SuiteId kSuiteId<AEGP_StreamSuite>{"AEGP Stream Suite", 7};
template <>
inline constexpr SuiteId kSuiteId<AEGP_DynamicStreamSuite>{"AEGP Dynamic Stream Suite", 2};
template <>
inline constexpr SuiteId kSuiteId<AEGP_LayerSuite>{"AEGP Layer Suite", 11};
template <>
inline constexpr SuiteId kSuiteId<AEGP_CompSuite>{"AEGP Comp Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<AEGP_ItemSuite>{"AEGP Item Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<AEGP_CameraSuite>{"AEGP Camera Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<AEGP_LightSuite>{"AEGP Light Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<AEGP_RenderOptionsSuite>{"AEGP Render Options Suite", 2};
template <>
inline constexpr SuiteId kSuiteId<AEGP_RenderSuite>{"AEGP Render Suite", 2};
template <>
inline constexpr SuiteId kSuiteId<AEGP_WorldSuite>{"AEGP World Suite", 2};
template <>
inline constexpr SuiteId kSuiteId<PF_EffectCustomUISuite>{"PF Effect Custom UI Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<DRAWBOT_DrawbotSuite>{"DRAWBOT Draw Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<DRAWBOT_SupplierSuite>{"DRAWBOT Supplier Suite", 1};
template <>
inline constexpr SuiteId kSuiteId<DRAWBOT_SurfaceSuite>{"DRAWBOT Surface Suite", 2};
template <>
inline constexpr SuiteId kSuiteId<DRAWBOT_PathSuite>{"DRAWBOT Path Suite", 1};

// Acquired on construction, released on destruction. False when the host refused it.
template <typename Functions>
class Suite {
public:
    // Does not throw on refusal but keeps the error, so that a caller can test for an optional
    // suite and do without it.
    explicit Suite(const PF_InData& in)
        : error_(in.pica_basicP->AcquireSuite(kId.name, kId.version, &functions_)) {
        // Only a suite that was acquired is released. The lambda copies the host's pointer rather
        // than referring to `in`, which need not live as long as the suite.
        if (!error_) loan_ = Loan([basic = in.pica_basicP] { basic->ReleaseSuite(kId.name, kId.version); });
    }
    // One acquisition has one owner. Deleting the copy also leaves no implicit move, so a Suite
    // stays where it was constructed.
    Suite(const Suite&) = delete;
    Suite& operator=(const Suite&) = delete;

    explicit operator bool() const { return !error_; }
    PF_Err Error() const { return error_; }

    // Using a suite that was refused throws its HostError.
    const Functions* operator->() const {
        // Checked on each use, so a refused suite ends in an exception and not in a call through a
        // null table.
        Check(error_);
        return static_cast<const Functions*>(functions_);
    }

private:
    static constexpr SuiteId kId = kSuiteId<Functions>;

    // Must stay declared before error_. Members are initialised in this order, and error_'s
    // initialiser writes the table's address here; were this one later, its nullptr would
    // overwrite that address.
    const void* functions_ = nullptr;
    PF_Err error_;
    Loan loan_;
};
