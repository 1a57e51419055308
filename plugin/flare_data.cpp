/*
 * Creates, copies, measures, flattens, restores and disposes of flare values when the host asks. A
 * new value, a copy and a restored one start as a default flare, so the handle holds a constructed
 * document before anything is written over it. Access goes through LockFlare, which throws instead
 * of returning an empty lock, so callers use the document without a test of their own.
 */
#include "plugin/flare_data.h"

#include <memory>

#include "flare/default_flare.h"
#include "hostapi/error.h"
#include "plugin/commands.h"

namespace {

// Less than this is an empty value, not a damaged one.
constexpr uint32_t kLeastStoredSize = 2;

// A null source is no error: the copy stays a default flare.
void Copy(PF_InData& in, PF_ArbitraryH source, PF_ArbitraryH* copy) {
    Check(CreateDefaultFlareHandle(&in, copy));
    if (!source) return;
    LockFlare(in, *copy, PF_Err_OUT_OF_MEMORY)->CopyFrom(*LockFlare(in, source, PF_Err_OUT_OF_MEMORY));
}

void Flatten(const PF_InData& in, PF_ArbitraryH handle, void* buffer, uint32_t size) {
    const auto flare = LockFlare(in, handle);
    // Tested before writing, since the document's Flatten is not told the size of the buffer.
    if (size < flare->FlattenedSize()) throw HostError{PF_Err_INTERNAL_STRUCT_DAMAGED};
    Check(flare->Flatten(buffer));
}

// Global values that the data lacks are left as the default flare has them.
void Unflatten(PF_InData& in, const void* data, uint32_t size, PF_ArbitraryH* handle) {
    Check(CreateDefaultFlareHandle(&in, handle));
    // With 0 or 1 bytes the default flare stands and nothing is reported.
    if (size < kLeastStoredSize) return;
    Check(LockFlare(in, *handle)->Unflatten({static_cast<const uint8_t*>(data), size}));
}

}  // namespace

LockedHandle<FlareDocument> LockFlare(const PF_InData& in, PF_ArbitraryH handle, PF_Err failure) {
    LockedHandle<FlareDocument> flare(in, handle);
    if (!flare) throw HostError{failure};
    return flare;
}

void DisposeFlareHandle(const PF_InData& in, PF_ArbitraryH handle) {
    // The document is destroyed while its memory still exists; the temporary lock ends with this
    // statement, before the handle goes.
    std::destroy_at(LockFlare(in, handle).Get());
    in.utils->host_dispose_handle(handle);
}

void HandleArbitrary(PF_InData& in, PF_ArbParamsExtra& extra) {
    auto& u = extra.u;
    switch (extra.which_function) {
    case PF_Arbitrary_NEW_FUNC: return Check(CreateDefaultFlareHandle(&in, u.new_func_params.arbPH));
    case PF_Arbitrary_DISPOSE_FUNC: return DisposeFlareHandle(in, u.dispose_func_params.arbH);
    case PF_Arbitrary_COPY_FUNC: return Copy(in, u.copy_func_params.src_arbH, u.copy_func_params.dst_arbPH);
    case PF_Arbitrary_FLAT_SIZE_FUNC:
        *u.flat_size_func_params.flat_data_sizePLu =
            LockFlare(in, u.flat_size_func_params.arbH)->FlattenedSize();
        return;
    case PF_Arbitrary_FLATTEN_FUNC:
        return Flatten(in, u.flatten_func_params.arbH, u.flatten_func_params.flat_dataPV,
                       u.flatten_func_params.buf_sizeLu);
    case PF_Arbitrary_UNFLATTEN_FUNC:
        return Unflatten(in, u.unflatten_func_params.flat_dataPV, u.unflatten_func_params.buf_sizeLu,
                         u.unflatten_func_params.arbPH);
    default: return;
    }
}
