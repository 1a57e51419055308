// The flare that every new effect instance starts with.
#pragma once

#include <cstdint>
#include <span>

#include "hostapi/effect.h"

// Flattened; it holds only the values that differ from the schema's defaults.
extern const std::span<const uint8_t> DefaultFlareBlob;

// Makes a host handle with the default FlareDocument constructed in it. Whoever disposes of the handle
// destroys the document first. On failure nothing is stored.
PF_Err CreateDefaultFlareHandle(PF_InData* in, PF_Handle* result);
