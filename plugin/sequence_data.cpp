/*
 * Manages the small record in which an instance keeps facts about its last render. SequenceSetup
 * allocates it, LockSequenceFlags gives access to it and SequenceSetdown frees it, so setup has to
 * come before any lock. FlagsFor touches no record: it works out a fresh value from the flare and
 * its layers, which the caller stores through the lock.
 */
#include "plugin/sequence_data.h"

#include <memory>

#include "hostapi/error.h"
#include "plugin/host_lock.h"
#include "render/renderer.h"

namespace {

bool Animates(const LensObject& object) {
    // Has is asked first, so an object without the parameter counts as zero.
    const auto isSet = [&](Param id) { return object.Has(id) && object.Slider(id) != 0; };
    return isSet(Param::AnimationSpeed) && isSet(Param::AnimationAmount);
}

bool ShowsTexture(const LensObject& object) {
    using enum LensObjectType;
    return (object.type == Iris || object.type == MultiIris || object.type == LensOrbs) &&
           object.Choice<ShapeType>(Param::ShapeType) == ShapeType::Texture;
}

}  // namespace

void SequenceSetup(PF_InData& in, PF_OutData& out, HostLockIs lock) {
    if (in.sequence_data) return;
    OwnedHandle handle(in, sizeof(SequenceFlags));
    // A caller that already holds the lock gets an empty loan instead of a second lock.
    const Loan hostLock = lock == HostLockIs::Free ? HoldHostLock() : Loan();
    const LockedHandle<SequenceFlags> flags(in, handle.Get());
    if (!flags) throw HostError{PF_Err_OUT_OF_MEMORY};
    // The handle is raw memory until this gives the fields their defaults, such as -1 for marker.
    std::construct_at(flags.Get());
    // Set in both records: later steps of this command read in, and the host takes out. A throw
    // further up leaves both untouched.
    in.sequence_data = out.sequence_data = handle.Release();
}

void SequenceSetdown(PF_InData& in, PF_OutData& out) {
    if (in.sequence_data) in.utils->host_dispose_handle(in.sequence_data);
    in.sequence_data = out.sequence_data = nullptr;
}

LockedHandle<SequenceFlags> LockSequenceFlags(const PF_InData& in) {
    LockedHandle<SequenceFlags> flags(in, in.sequence_data);
    if (!flags) throw HostError{PF_Err_INTERNAL_STRUCT_DAMAGED};
    return flags;
}

SequenceFlags FlagsFor(const FlareDocument& flare, const LayerWorlds& customLayers,
                       const LayerWorlds& foregroundLayers) {
    SequenceFlags flags;
    const auto markTexture = [&](const LensObject& object, TextureList list) {
        if (const auto slot = CustomLayerOf(*gRenderer, list, object.TextureIndex()))
            flags.customLayerUsed[*slot] = true;
    };
    // The flare is itself passed as an object here, for its glass texture, without the
    // ShowsTexture test.
    markTexture(flare, TextureList::Glass);
    for (const auto& object : flare.objects) {
        flags.animates |= Animates(*object);
        if (ShowsTexture(*object)) markTexture(*object, TextureList::Elements);
    }
    for (size_t slot = 0; slot < kLayerSlotCount; ++slot) {
        flags.customLayerSet[slot] = customLayers[slot] != nullptr;
        flags.foregroundLayerSet[slot] = foregroundLayers[slot] != nullptr;
    }
    return flags;
}
