// All that the renderer keeps. It has no lock of its own: whoever draws holds the host layer's.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flare/document.h"
#include "hostapi/handles.h"
#include "hostapi/suite.h"
#include "render/color.h"
#include "render/geometry.h"
#include "render/gl/program.h"
#include "render/gpu_status.h"
#include "render/texture_entry.h"

// The values of the effect's popups.
enum class RenderMode : int32_t { OnBlack = 1, OnTransparent, OverOriginal };
enum class ColorMode : int32_t { Tint = 1, Multiply };

constexpr int kWorkAreaVertices = 10000;
constexpr size_t kWorkAreaBytes = kWorkAreaVertices * 6 * sizeof(float);

// A host handle is this much larger than the aligned block within it.
constexpr size_t kAlignmentSlack = 16;

// Bits of RendererState::rasterFlags.
constexpr uint16_t kRasterDefault = 1;
constexpr uint16_t kRasterTwoSided = 2;

// The frame being drawn; BeginFrame sets these.
struct FrameInputs {
    const PF_InData* inData = nullptr;
    void* outputPixels = nullptr;
    int32_t rowBytes = 0;
    int bitDepth = 8;
    int32_t bufferWidth = 0;  // of the host's output, and of the float frames
    int32_t bufferHeight = 0;
    int32_t frameWidth = 0;  // the pixels that normalised coordinates span
    int32_t frameHeight = 0;
    float aspect = 1;  // height / width
    Vec2 frameOffset;
    RenderMode renderMode = RenderMode::OnBlack;
    ColorMode colorMode = ColorMode::Tint;
    float evolution = 0;
    float timeSeconds = 0;
    float sampleWeight = 1;
    int32_t orbSeed = -1;  // negative until the first Lens Orbs with "Render Once" fixes it

    // One for each flare of the sub-sample; they light the lens texture.
    std::vector<Vec2> lightPositions;
    std::vector<float> lightBrightness;

    Vec2 FrameSize() const { return {static_cast<float>(frameWidth), static_cast<float>(frameHeight)}; }
    size_t PixelCount() const { return static_cast<size_t>(bufferWidth) * bufferHeight; }
};

// The flare being drawn; DrawFlare sets these, and the output stage reads those of the last flare.
struct FlareFactors {
    const FlareDocument* document = nullptr;  // valid within DrawFlare only
    Vec2 lightPos;
    Vec2 flareCenter;
    float flareRotation = 0;
    float brightnessFactor = 1;
    float scaleFactor = 1;
    float perspectiveFactor = 1;
    float scaleOffsetFactor = 0;
    int32_t seed = 0;

    Rgb globalColor;
    Rgb flareColor;
    float colorizeAmount = 0;
    BlendMode blendMode = BlendMode::Add;

    MatteShape matteShape = MatteShape::None;
    float matteStartRange = 0;
    float matteFade = 0;

    AberrationType aberrationType = AberrationType::None;
    float aberrationIntensity = 0;
    float aberrationSpread = 0;

    float saturationFactor = 1;
    float contrastFactor = 1;

    int32_t lensTextureIndex = 0;
    float lensTexRadius = 0;
    float lensTexBrightness = 0;
    float lensTexFalloff = 0;
    Vec2 lensTexOffset;
    Vec2 lensTexScale;
};

// The private context and what lives in it, from InitGl to ReleaseGl.
struct GlObjects {
    bool glUp = false;
    HWND hwnd = nullptr;
    HDC hdc = nullptr;
    HGLRC hglrc = nullptr;

    int32_t maxTextureSize = 0;
    float maxAnisotropy = 0;  // 0 without the extension
    bool hasGpuShader4 = false;

    uint32_t quadList = 0;
    uint32_t quadIndexBuffer = 0;
    uint32_t triangleIndexBuffer = 0;

    uint32_t renderTextures[2] = {};  // scratch, then accumulation
    uint32_t scratchFramebuffer = 0;
    uint32_t accumFramebuffer = 0;
    uint32_t readBuffer = 0;
    int32_t targetWidth = 0;
    int32_t targetHeight = 0;

    GlProgram glowProgram, circleProgram, irisProgram, spikeProgram, glintProgram, hoopProgram,
        hoopLinesProgram, spikeBallProgram, customProgram, streakProgram, sparkleProgram;
    GlProgram colorizeProgram, copyProgram, screenProgram, lensTextureProgram;
};

// What the CPU path draws with. The pointers are valid from BeginFrame to the end of the frame.
struct CpuBuffers {
    OwnedHandle workHandle;
    std::byte* workArea = nullptr;  // kWorkAreaBytes, aligned to 16

    OwnedHandle scratchHandle;
    OwnedHandle accumHandle;
    size_t bufferCapacity = 0;            // bytes of pixels in each
    FramePixel* scratchBuffer = nullptr;  // one flare, in rows of bufferWidth
    FramePixel* accumBuffer = nullptr;    // the sum of the frame's flares

    // Each buffer is zero outside its box, so that nothing else need be read or cleared. Whoever draws
    // into the scratch buffer first includes those pixels in scratchBox.
    PixelBox scratchBox;
    PixelBox accumBox;
    bool boxesKnown = false;  // not of new buffers

    PixelBox frameBox;  // the whole buffer
    PixelBox scissorBox;
    uint16_t rasterFlags = kRasterDefault;
};

// What a frame has borrowed from the host. A crash runs no destructors, so none of it is on the stack.
struct FrameLoans {
    LockedHandle<std::byte> workLock, scratchLock, accumLock;
    OwnedHandle copyHandle;  // chromatic aberration's copy of a GPU frame
    LockedHandle<std::byte> copyLock;
    std::optional<Suite<PF_SamplingFloatSuite1>> floatSampling;
};

struct RendererState : FrameInputs, FlareFactors, GlObjects, CpuBuffers {
    // Preferences.
    bool checkGpuErrors = true;
    bool gpuDisabled = false;

    GpuStatus status = GpuStatus::Usable;
    std::string glVendor, glRenderer, glVersion;

    bool frameBegun = false;
    bool gpuFrame = false;
    bool customLayersUploaded = false;  // in this frame, before the first object that shows one
    FrameLoans loans;

    // The editor's selection, whose trigger area the next output shows. Used once, then cleared.
    const LensObject* triggerPreviewObject = nullptr;

    std::vector<TextureEntry> elementTextures;
    std::vector<TextureEntry> glassTextures;

    // Null for an index outside the list.
    TextureEntry* ElementTexture(int32_t index) { return EntryAt(elementTextures, index); }
    TextureEntry* GlassTexture(int32_t index) { return EntryAt(glassTextures, index); }

    const std::vector<TextureEntry>& Textures(TextureList list) const {
        return list == TextureList::Glass ? glassTextures : elementTextures;
    }

private:
    static TextureEntry* EntryAt(std::vector<TextureEntry>& list, int32_t index) {
        return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
    }
};
