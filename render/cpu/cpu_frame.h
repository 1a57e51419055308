// The frame cycle on the CPU: flares are drawn into one float buffer and added up in the other.
#pragma once

#include "render/renderer_state.h"

// Locks the buffers and leaves both black.
[[nodiscard]] PF_Err BeginCpuFrame(RendererState& state);
void BeginCpuFlare(RendererState& state);
void CompositeCpuFlare(RendererState& state);
void EndCpuFrame(RendererState& state);

void DisposeFloatBuffers(RendererState& state);
