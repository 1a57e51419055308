// Rendering a project item on the plug-in's request.
#include "host/host.h"
#include "host/project_handles.h"
#include "host/services.h"

// Unless told otherwise the host renders in a way that no caller can have meant.
struct AEGP_RenderOptions {
    // Not owned: the options only point to the project's item, which must outlive them.
    standin::Item* item;
    double seconds = -1;
    int bitDepth = 32;
    int downsample = 4;
};

// Owns the rendered pixels. World handles taken from a receipt point into it, so they end when the
// frame is checked in.
struct AEGP_FrameReceipt {
    standin::Picture picture;
};

namespace standin {
namespace {

constexpr char kOptions[] = "render options";
constexpr char kFrame[] = "rendered frame";

const AEGP_RenderOptionsSuite kOptionsSuite = {
    .AEGP_NewFromItem =
        [](AEGP_PluginID, AEGP_ItemH item, AEGP_RenderOptionsH* options) {
            // Sets the item alone; the other members keep their defaults until the setters replace
            // them.
            return AnswerWithNew("AEGP_NewFromItem", kOptions, options, {&Resolve(item)});
        },
    .AEGP_Dispose = [](AEGP_RenderOptionsH options) { return TakeBackAndDelete(kOptions, options); },
    .AEGP_SetTime = [](AEGP_RenderOptionsH options,
                       A_Time time) { return Answer("AEGP_SetTime", &options->seconds, Seconds(time)); },
    .AEGP_SetWorldType =
        [](AEGP_RenderOptionsH options, AEGP_WorldType type) {
            // Each step up in type doubles the depth: the 8-bit type gives 8 << 0 = 8, the next 8
            // << 1 = 16, the one after 8 << 2 = 32.
            return Answer("AEGP_SetWorldType", &options->bitDepth, 8 << (type - AEGP_WorldType_8));
        },
    .AEGP_SetDownsampleFactor =
        [](AEGP_RenderOptionsH options, int16_t x, int16_t) {
            // One factor serves both directions, so the vertical one is ignored.
            return Answer("AEGP_SetDownsampleFactor", &options->downsample, x);
        },
};

A_Err RenderFrame(AEGP_RenderOptionsH options, AEGP_RenderSuiteCheckForCancel, void*,
                  AEGP_FrameReceiptH* receipt) {
    // The names bind by position, so they must follow the order of the members in
    // AEGP_RenderOptions.
    const auto& [item, seconds, bitDepth, downsample] = *options;
    // The bounds are taken at the same downsampling as the drawing, so that the picture's size
    // fits what is drawn into it.
    return AnswerWithNew("AEGP_RenderAndCheckoutFrame", kFrame, receipt,
                         {item->Draw(item->Bounds(downsample), seconds, bitDepth, downsample)});
}

// A world's handle is the address of its picture.
const AEGP_RenderSuite kRenderSuite = {
    .AEGP_RenderAndCheckoutFrame = RenderFrame,
    .AEGP_CheckinFrame = [](AEGP_FrameReceiptH receipt) { return TakeBackAndDelete(kFrame, receipt); },
    .AEGP_GetReceiptWorld =
        [](AEGP_FrameReceiptH receipt, AEGP_WorldH* world) {
            return Answer("AEGP_GetReceiptWorld", world, reinterpret_cast<AEGP_WorldH>(&receipt->picture));
        },
};

const AEGP_WorldSuite kWorldSuite = {
    .AEGP_FillOutPFEffectWorld = [](AEGP_WorldH world, PF_EffectWorld* filled) {
        // Undoes the cast made in AEGP_GetReceiptWorld, so only a handle from there will do.
        return Answer("AEGP_FillOutPFEffectWorld", filled, reinterpret_cast<Picture*>(world)->World());
    }};

}  // namespace

std::vector<OfferedSuite> FrameSuites() {
    return {kOptionsSuite, kRenderSuite, kWorldSuite};
}

}  // namespace standin
