// What the last render of an instance found out, kept for the host's question about dynamic flags.
// Failures throw HostError.
#pragma once

#include <array>

#include "flare/document.h"
#include "hostapi/handles.h"
#include "plugin/common/foreground.h"

// Never saved. Renders write it under gHostLock; it is read without, a byte at a time.
struct SequenceFlags {
    using PerSlot = std::array<bool, kLayerSlotCount>;

    int32_t marker = -1;
    uint8_t spare = 0;
    PerSlot customLayerSet{};
    PerSlot customLayerUsed{};  // by the flare, as a texture
    PerSlot foregroundLayerSet{};
    bool animates = false;
    uint8_t padding[3] = {};
};
static_assert(sizeof(SequenceFlags) == 24);

enum class HostLockIs { Free, Held };

// Does nothing for an instance that has its flags already.
void SequenceSetup(PF_InData& in, PF_OutData& out, HostLockIs lock = HostLockIs::Free);
void SequenceSetdown(PF_InData& in, PF_OutData& out);

LockedHandle<SequenceFlags> LockSequenceFlags(const PF_InData& in);

SequenceFlags FlagsFor(const FlareDocument& flare, const LayerWorlds& customLayers,
                       const LayerWorlds& foregroundLayers);
