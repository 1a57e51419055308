// The callback tables that come with every command.
#pragma once

#include <vector>

#include "host/ledger.h"
#include "hostapi/effect.h"
#include "hostapi/suite.h"

namespace standin {

// An input record with the host's callbacks and suites, and nothing of any project.
PF_InData BareInData();

// One of the function tables that AcquireSuite hands out.
struct OfferedSuite {
    SuiteId id;
    const void* functions;

    template <typename Functions>
    OfferedSuite(const Functions& suite) : id(kSuiteId<Functions>), functions(&suite) {}
};

std::vector<OfferedSuite> AppSuites();
std::vector<OfferedSuite> DrawingSuites();
std::vector<OfferedSuite> FrameSuites();
std::vector<OfferedSuite> ParamSuites();
std::vector<OfferedSuite> PathSuites();
std::vector<OfferedSuite> ProjectSuites();
std::vector<OfferedSuite> StreamSuites();

PF_InteractCallbacks InteractCallbacks();
PF_Err CopyPixels(PF_ProgPtr, PF_EffectWorld* source, PF_EffectWorld* target, PF_Rect*, PF_Rect*);
PF_Err GetPlatformData(PF_ProgPtr, PF_PlatDataID which, void* data);

// What the plug-in is known by, once it has registered.
constexpr AEGP_PluginID kPluginId = 7;

// What a callback answers when it has been made to fail, or was misused.
constexpr PF_Err kRefused = PF_Err_BAD_CALLBACK_PARAM;

// The whole of a callback that only has a value to give.
template <typename Value>
PF_Err Answer(std::string_view callback, Value* result, const std::type_identity_t<Value>& value) {
    if (TheLedger().Fails(callback)) return kRefused;
    *result = value;
    return PF_Err_NONE;
}

// The whole of a callback that lends `value` until the end of the command.
template <typename Handle>
PF_Err AnswerWithLoan(std::string_view callback, std::string_view what, Handle* result,
                      std::type_identity_t<Handle> value) {
    if (const PF_Err error = Answer(callback, result, value)) return error;
    TheLedger().Lend(what, value);
    return PF_Err_NONE;
}

inline PF_Err TakeBack(std::string_view what, const void* which) {
    return TheLedger().TakeBack(what, which) ? PF_Err_NONE : kRefused;
}

// The same two for an object that is made for the plug-in, and whose address is its handle.
template <typename Object>
PF_Err AnswerWithNew(std::string_view callback, std::string_view what, Object** result,
                     std::type_identity_t<Object> object, Due due = Due::AfterCommand) {
    if (TheLedger().Fails(callback)) return kRefused;
    *result = new Object(std::move(object));
    TheLedger().Lend(what, *result, due);
    return PF_Err_NONE;
}

template <typename Object>
PF_Err TakeBackAndDelete(std::string_view what, Object* object) {
    const PF_Err error = TakeBack(what, object);
    if (!error) delete object;
    return error;
}

inline PF_Err Misuse(std::string complaint) {
    TheLedger().Complain(std::move(complaint));
    return kRefused;
}

}  // namespace standin
