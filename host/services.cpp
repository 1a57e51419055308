/*
 * Gathers the host's function tables and lends them to the plug-in by name and version.
 * AcquireSuite and ReleaseSuite both search through FindSuite, and the ledger keeps account of
 * what is lent. BareInData puts the basic suite, the utilities and the interaction callbacks into
 * one input record.
 */
#include "host/services.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/handles.h"
#include "host/ledger.h"
#include "host/sampling.h"

namespace standin {
namespace {

std::vector<OfferedSuite> AllSuites() {
    std::vector<OfferedSuite> suites = {kSampling8Suite, kSampling16Suite, kSamplingFloatSuite};
    for (const auto group :
         {AppSuites, DrawingSuites, FrameSuites, ParamSuites, PathSuites, ProjectSuites, StreamSuites})
        std::ranges::copy(group(), std::back_inserter(suites));
    return suites;
}

const OfferedSuite* FindSuite(std::string_view name, int version) {
    // The list is built at the first search and then stays unchanged, so a suite has the same
    // address when it is released as when it was lent.
    static const std::vector<OfferedSuite> suites = AllSuites();
    const auto found = std::ranges::find_if(suites, [&](const OfferedSuite& suite) {
        return suite.id.name == name && suite.id.version == version;
    });
    return found == suites.end() ? nullptr : &*found;
}

PF_Err AcquireSuite(const char* name, int version, const void** functions) {
    const OfferedSuite* suite = FindSuite(name, version);
    // An unknown suite and one that is made to fail look alike to the plug-in: an error, with
    // `functions` untouched and nothing lent.
    if (!suite || TheLedger().Fails(name)) return PF_Err_BAD_CALLBACK_PARAM;
    TheLedger().Lend(name, suite);
    *functions = suite->functions;
    return PF_Err_NONE;
}

PF_Err ReleaseSuite(const char* name, int version) {
    return TheLedger().TakeBack(name, FindSuite(name, version)) ? PF_Err_NONE : PF_Err_BAD_CALLBACK_PARAM;
}

SPBasicSuite gBasicSuite = {.AcquireSuite = AcquireSuite, .ReleaseSuite = ReleaseSuite};

PF_UtilCallbacks gUtilities = {
    .host_new_handle = NewHandle,
    .host_lock_handle = LockHandle,
    .host_unlock_handle = UnlockHandle,
    .host_dispose_handle = DisposeHandle,
    .subpixel_sample = kSampling8Suite.subpixel_sample,
    .area_sample = kSampling8Suite.area_sample,
    .colorCB = kColorCallbacks,
    .copy = CopyPixels,
    .get_platform_data = GetPlatformData,
};

}  // namespace

// Fields not named here are zero or null. The records share the two global tables.
PF_InData BareInData() {
    return {.utils = &gUtilities, .pica_basicP = &gBasicSuite, .inter = InteractCallbacks()};
}

}  // namespace standin
