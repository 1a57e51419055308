/*
 * Keeps a picture's pixels in one block, describes them to the plug-in in a PF_EffectWorld, and
 * converts between float colours and the stored depth. WithPixelType picks the pixel type at run
 * time, and the generic lambdas do the work for that type.
 */
#include "host/picture.h"

#include <algorithm>
#include <new>
#include <type_traits>

namespace standin {
namespace {

size_t BytesOf(size_t pixels, int bitDepth) {
    return pixels * WithPixelType(bitDepth, [](auto pixel) { return sizeof pixel; });
}

template <typename Pixel>
Pixel Quantized(PF_PixelFloat color) {
    if constexpr (std::is_same_v<Pixel, PF_PixelFloat>) {
        return color;
    } else {
        const auto channel = [](float value) {
            // Adding 0.5 before the cast rounds to the nearest: at 8 bits, 0.5 becomes 127.5 and
            // then 128. Float pixels skip this and keep values outside 0 to 1.
            return static_cast<decltype(Pixel::red)>(std::clamp(value, 0.0f, 1.0f) * kWhite<Pixel> + 0.5f);
        };
        return {channel(color.alpha), channel(color.red), channel(color.green), channel(color.blue)};
    }
}

}  // namespace

// A width of 3, a height of 2 and a padding of 1 take (3 + 1) * 2 - 1 = 7 pixels. Without rows the
// subtraction could wrap round, hence the test of the height. The block must be declared before
// the world, which points into it.
Picture::Picture(int width, int height, int bitDepth, int padding)
    : bitDepth_(bitDepth),
      block_(height > 0 ? BytesOf(static_cast<size_t>(width + padding) * height - padding, bitDepth) : 0),
      world_{.data = reinterpret_cast<PF_Pixel*>(block_.Data()),
             .rowbytes = static_cast<int32_t>(BytesOf(width + padding, bitDepth)),
             .width = width,
             .height = height} {
    if (!block_) throw std::bad_alloc();
    // Zero bytes are transparent black at each depth, float included.
    std::fill_n(block_.Data(), block_.Size(), std::byte{0});
}

PF_PixelFloat Picture::At(int x, int y) const {
    return WithPixelType(bitDepth_, [&]<typename Pixel>(Pixel) {
        const Pixel pixel = WorldRow<Pixel>(world_, y)[x];
        constexpr float white = kWhite<Pixel>;
        return PF_PixelFloat{pixel.alpha / white, pixel.red / white, pixel.green / white, pixel.blue / white};
    });
}

void Picture::Set(int x, int y, PF_PixelFloat color) {
    WithPixelType(bitDepth_,
                  [&]<typename Pixel>(Pixel) { WorldRow<Pixel>(world_, y)[x] = Quantized<Pixel>(color); });
}

void Picture::Fill(PF_PixelFloat color) {
    WithPixelType(bitDepth_, [&]<typename Pixel>(Pixel) {
        for (int y = 0; y < Height(); ++y)
            std::ranges::fill(WorldRow<Pixel>(world_, y), Quantized<Pixel>(color));
    });
}

}  // namespace standin
