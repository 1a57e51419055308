/*
 * Brings the renderer up in order of need: work memory, GL, the texture library, then the name
 * source that reads the library through gRenderer. Shutdown clears that source first and abandons
 * the frame before it frees what a frame may use.
 */
#include "render/renderer.h"

#include "flare/texture_names.h"
#include "render/cpu/cpu_frame.h"
#include "render/fast_pow.h"

RendererState* gRenderer = nullptr;

namespace {

std::vector<std::string_view> TextureNames(TextureList list) {
    std::vector<std::string_view> names;
    for (const TextureEntry& entry : gRenderer->Textures(list)) names.push_back(entry.name);
    return names;
}

}  // namespace

PF_Err InitRenderer(const PF_InData& in, std::string_view dataPath) {
    RendererState& state = *gRenderer;
    FillFastPowTables();  // the self-test draws with them
    state.workHandle = OwnedHandle(in, kWorkAreaBytes + kAlignmentSlack);
    if (!state.workHandle) return PF_Err_OUT_OF_MEMORY;

    state.status = InitGl(state, in);
    // A GL start that failed is undone here, and the start goes on without the GPU.
    if (state.status != GpuStatus::Usable) ReleaseGl(state);

    if (const PF_Err error = LoadTextureLibrary(state, in, dataPath)) return error;
    SetTextureNameSource(TextureNames);
    return PF_Err_NONE;
}

void ShutdownRenderer() {
    RendererState& state = *gRenderer;
    SetTextureNameSource(nullptr);
    AbandonFrame(state);
    ReleaseGl(state);
    DisposeFloatBuffers(state);
    state.workHandle.Reset();
    state.elementTextures.clear();
    state.glassTextures.clear();
}
