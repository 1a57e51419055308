// The renderer's start and end. With it come its other entry points: frames, textures and the GL context.
#pragma once

#include <string_view>

#include "render/frame.h"
#include "render/gl/context.h"
#include "render/renderer_state.h"
#include "render/textures.h"

// Null outside the span from global setup to global setdown.
extern RendererState* gRenderer;

// Starts gRenderer, whose preferences are set. A GPU that cannot be used is no failure: it shows in the
// status only. `dataPath` is UTF-8.
[[nodiscard]] PF_Err InitRenderer(const PF_InData& in, std::string_view dataPath);

// Gives back all that gRenderer holds, also after a failed start.
void ShutdownRenderer();
