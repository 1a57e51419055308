/*
 * Combines a row of flare colours with the host's pixels, four at a time, and writes the result
 * back in place. WriteHostRow picks pixel type and render mode once per row, so that the inner
 * loops are compiled for one combination. BlendRow splits the row into its lit and dark parts, and
 * BlendPixels takes each group through Load, Blend and Store. Load turns pixels into separate
 * channels of floats and Store reverses that, which lets one Blend serve all depths.
 */
#include "render/output/host_pixels.h"

#include <algorithm>
#include <bit>
#include <type_traits>

#include "hostapi/pixels.h"
#include "render/float_frame.h"

namespace {

// Four host pixels, in the units of their bit depth.
struct HostColors {
    // Not brought to 0 to 1: an 8-bit alpha runs up to 255. Blend scales the flare by kWhite to
    // match.
    Float4 alpha;
    Rgb4 color;
};

using Words4 = uint32_t __attribute__((vector_size(16)));

// The conversion is a signed one, which is enough for channels of at most 16 bits.
Float4 ToFloats(Words4 words) {
    return _mm_cvtepi32_ps(std::bit_cast<__m128i>(words));
}

// Drops the fraction, so 254.9 becomes 254. Store packs the results without masking; a value too
// large for its field would spill into the next channel.
Words4 Truncated(Float4 values) {
    return std::bit_cast<Words4>(_mm_cvttps_epi32(values.lanes));
}

// As floats only to be moved about.
Float4 LoadBits(const void* pixels) {
    return Float4::Load(static_cast<const float*>(pixels));
}

void StoreBits(void* pixels, Float4 bits) {
    bits.Store(static_cast<float*>(pixels));
}

// In a little-endian word alpha is the lowest byte and blue the highest, so blue needs no mask
// after the shift.
HostColors Load(const PF_Pixel* pixels) {
    const auto all = std::bit_cast<Words4>(LoadBits(pixels));
    return {ToFloats(all & 0xFF),
            {ToFloats(all >> 8 & 0xFF), ToFloats(all >> 16 & 0xFF), ToFloats(all >> 24)}};
}

void Store(PF_Pixel* pixels, const HostColors& host) {
    const auto [r, g, b] = host.color;
    const Words4 all = Truncated(host.alpha) | Truncated(r) << 8 | Truncated(g) << 16 | Truncated(b) << 24;
    StoreBits(pixels, std::bit_cast<Float4>(all));
}

// A pixel fills two words, alpha with red and green with blue. Four pixels take two loads, whose
// even words are gathered in ar and whose odd ones in gb.
HostColors Load(const PF_Pixel16* pixels) {
    const auto front = std::bit_cast<Words4>(LoadBits(pixels)),
               back = std::bit_cast<Words4>(LoadBits(pixels + 2));
    const Words4 ar = __builtin_shufflevector(front, back, 0, 2, 4, 6);
    const Words4 gb = __builtin_shufflevector(front, back, 1, 3, 5, 7);
    return {ToFloats(ar & 0xFFFF), {ToFloats(ar >> 16), ToFloats(gb & 0xFFFF), ToFloats(gb >> 16)}};
}

void Store(PF_Pixel16* pixels, const HostColors& host) {
    const Words4 ar = Truncated(host.alpha) | Truncated(host.color.r) << 16;
    const Words4 gb = Truncated(host.color.g) | Truncated(host.color.b) << 16;
    // Interleaves the words again: ar0, gb0, ar1, gb1 for the first two pixels, and the same for
    // the last two below.
    StoreBits(pixels, std::bit_cast<Float4>(__builtin_shufflevector(ar, gb, 0, 4, 1, 5)));
    StoreBits(pixels + 2, std::bit_cast<Float4>(__builtin_shufflevector(ar, gb, 2, 6, 3, 7)));
}

// A pixel is a whole vector here, so transposing four of them yields the four channels.
HostColors Load(const PF_PixelFloat* pixels) {
    Float4 a = LoadBits(pixels), r = LoadBits(pixels + 1), g = LoadBits(pixels + 2), b = LoadBits(pixels + 3);
    Transpose(a, r, g, b);
    return {a, {r, g, b}};
}

// Transposing once more turns channels back into pixels. It works in place, hence the parameter by
// value.
void Store(PF_PixelFloat* pixels, HostColors host) {
    Transpose(host.alpha, host.color.r, host.color.g, host.color.b);
    for (const Float4 pixel : {host.alpha, host.color.r, host.color.g, host.color.b})
        StoreBits(pixels++, pixel);
}

template <typename Pixel, RenderMode kMode>
HostColors Blend(HostColors host, Rgb4 flare) {
    constexpr bool kIsFloat = std::is_same_v<Pixel, PF_PixelFloat>;
    const Float4 white = kWhite<Pixel>;
    // Integer depths cannot hold more than white, and Store relies on this limit. Float pixels
    // keep brighter values.
    if constexpr (!kIsFloat) flare = flare.Map([](Float4 v) { return Clamp(v, 0, 1); });

    if constexpr (kMode == RenderMode::OnBlack) {
        return {host.alpha, flare * white};
    } else if constexpr (kMode == RenderMode::OnTransparent) {
        // The brightest channel becomes the opacity and the colour is divided by it. A flare of
        // {0.5, 0.25, 0} gets coverage 0.5 and colour {1, 0.5, 0}. Where coverage is 0 the colour
        // is set to 0 instead of the quotient.
        const Float4 coverage = Clamp(Brightest(flare), 0, 1);
        const auto straight = [=](Float4 v) { return Where(coverage > 0, v / coverage) * white; };
        return {host.alpha * coverage, flare.Map(straight)};
    } else if constexpr (kIsFloat) {
        return {host.alpha, host.color + flare};
    } else {
        // Screen blending, which approaches white without passing it: at 8 bits, flare 0.2 over
        // 100 gives 255 - 0.8 * 155 = 131.
        const auto inverse = [](Rgb4 color, Float4 one) {
            return color.Map([=](Float4 v) { return one - v; });
        };
        return {host.alpha, inverse(inverse(flare, 1) * inverse(host.color, white), white)};
    }
}

// `flareAt` gives the colours of up to four pixels, by the first one's index and their count.
template <RenderMode kMode, typename Pixel, typename Flare>
[[gnu::flatten]] void BlendPixels(std::span<Pixel> pixels, Flare flareAt) {
    // Rounded down to a multiple of four: 10 pixels give 8 here and leave 2.
    const size_t whole = pixels.size() & ~size_t{3};
    for (size_t i = 0; i < whole; i += 4)
        Store(&pixels[i], Blend<Pixel, kMode>(Load(&pixels[i]), flareAt(i, 4)));

    // The rest goes through a padded group, so nothing past the end of the row is read or written.
    // With no rest this still runs once and copies nothing back, so flareAt has to accept a count
    // of 0.
    const std::span<Pixel> rest = pixels.subspan(whole);
    Pixel padded[4] = {};
    std::ranges::copy(rest, padded);
    Store(padded, Blend<Pixel, kMode>(Load(padded), flareAt(whole, rest.size())));
    std::copy_n(padded, rest.size(), rest.begin());
}

template <RenderMode kMode, typename Pixel>
void BlendRow(std::span<Pixel> row, size_t x, std::span<const FramePixel> lit) {
    BlendPixels<kMode>(row.subspan(x, lit.size()), [=](size_t first, size_t count) {
        if (count == 4) return LoadColors(&lit[first]);
        FramePixel padded[4] = {};
        std::ranges::copy(lit.subspan(first), padded);
        return LoadColors(padded);
    });
    // Over the original, a black flare leaves the host's pixels as they are, so the dark parts can
    // be skipped. The other modes replace the colour and have to visit them.
    if constexpr (kMode != RenderMode::OverOriginal) {
        for (const std::span<Pixel> dark : {row.first(x), row.subspan(x + lit.size())})
            BlendPixels<kMode>(dark, [](size_t, size_t) { return Rgb4{}; });
    }
}

}  // namespace

// An empty `lit` makes the whole row dark, which still has to be written in the modes that replace
// the original.
void WriteHostRow(const RendererState& state, int y, int x, std::span<const FramePixel> lit) {
    const PF_EffectWorld output = {.data = static_cast<PF_Pixel*>(state.outputPixels),
                                   .rowbytes = state.rowBytes,
                                   .width = state.bufferWidth,
                                   .height = state.bufferHeight};
    WithPixelType(state.bitDepth, [&]<typename Pixel>(Pixel) {
        const std::span<Pixel> row = WorldRow<Pixel>(output, y);
        switch (state.renderMode) {
        case RenderMode::OnBlack: return BlendRow<RenderMode::OnBlack>(row, x, lit);
        case RenderMode::OnTransparent: return BlendRow<RenderMode::OnTransparent>(row, x, lit);
        default: return BlendRow<RenderMode::OverOriginal>(row, x, lit);
        }
    });
}
