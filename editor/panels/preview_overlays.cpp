/*
 * Draws over a finished 8-bit picture, in place. CompositeBackground maps a frame pixel back to a
 * point of the layer that FitLayer has centred, samples it there and screens it on. DrawGuides
 * lays out a 16:9 frame and a 4:3 one of the same height, and draws them with a pen that clips.
 * Both build on the pixels they find, so the guides belong after the background.
 */
#include "editor/panels/preview_overlays.h"

#include <algorithm>

#include "hostapi/pixels.h"

namespace {

uint8_t Screen(uint8_t under, uint8_t color, uint8_t alpha) {
    // Adds the two and takes off their product, which keeps the result within 255: 100 under an
    // opaque 200 gives 221, and alpha 0 leaves `under` as it was.
    const int over = color * alpha / PF_MAX_CHAN8;
    return static_cast<uint8_t>(((over + under) * PF_MAX_CHAN8 - over * under) / PF_MAX_CHAN8);
}

// What a guide adds to half of the picture's own value, so that it shows on light and dark alike.
enum class Shade { Bright = 127, Shadow = 32 };

// Draws lines, both ends included, and only on the frame's rows from `top` up to `bottom`.
struct GuidePen {
    const PF_EffectWorld& frame;
    int top, bottom;

    void Row(int y, int first, int last, Shade shade) const {
        // Lines may run past the frame; what lies outside is cut off here and by the loop's
        // bounds.
        if (y < top || y >= bottom) return;
        // At most 127 + 127, so the byte cannot overflow: black becomes 127 or 32, white 254 or
        // 159. A pixel drawn twice is changed twice.
        const auto lift = [shade](uint8_t& value) { value = value / 2 + static_cast<int>(shade); };
        const std::span row = WorldRow<PF_Pixel>(frame, y);
        for (int x = std::max(first, 0); x <= std::min(last, frame.width - 1); ++x) {
            lift(row[x].red);
            lift(row[x].green);
            lift(row[x].blue);
        }
    }

    void Horizontal(int y, int first, int last) const {
        Row(y, first, last, Shade::Bright);
        Row(y + 1, first, last, Shade::Shadow);
    }

    void Vertical(int x, int first, int last) const {
        for (int y = first; y <= last; ++y) {
            Row(y, x, x, Shade::Bright);
            Row(y, x + 1, x + 1, Shade::Shadow);
        }
    }
};

}  // namespace

KRRect FitLayer(const PF_EffectWorld& layer, KRSize frame) {
    // An empty layer counts as 1 by 1, and 64 bits keep the products below from overflowing.
    const int64_t width = std::max(layer.width, 1), height = std::max(layer.height, 1);
    KRSize size = frame;
    // Compares the two shapes without dividing. A layer of 1920 by 1080 is wider in shape than a
    // frame of 480 by 300, so it takes the full width and a height of 270, placed at y 15.
    if (width * frame.height > height * frame.width)
        size.height = static_cast<int32_t>(std::max<int64_t>(1, frame.width * height / width));
    else
        size.width = static_cast<int32_t>(std::max<int64_t>(1, frame.height * width / height));
    return KRRect::At({(frame.width - size.width) / 2, (frame.height - size.height) / 2}, size);
}

void CompositeBackground(const PF_InData& in, PF_EffectWorld& background, const PF_EffectWorld& frame) {
    const KRRect fitted = FitLayer(background, {frame.width, frame.height});
    // Makes the margins equal on both sides. A height of 271 in 300 starts at 14, so 272 rows are
    // shown and the odd one at the bottom is not blacked out.
    const KRRect shown = {fitted.x, fitted.y, frame.width - 2 * fitted.x, frame.height - 2 * fitted.y};
    const PF_SampPB source = {.src = &background};
    for (int y = 0; y < frame.height; ++y) {
        const PF_Fixed layerY =
            ToFixed(static_cast<double>(y - fitted.y) * background.height / fitted.height);
        for (int x = 0; PF_Pixel & pixel : WorldRow<PF_Pixel>(frame, y)) {
            const PF_Fixed layerX =
                ToFixed(static_cast<double>(x - fitted.x) * background.width / fitted.width);
            PF_Pixel sample{};
            // x advances here, for margin pixels too, after layerX has used it.
            if (!shown.Contains({x++, y})) {
                pixel = {.alpha = pixel.alpha};
            } else if (in.utils->subpixel_sample(in.effect_ref, layerX, layerY, &source, &sample) ==
                       PF_Err_NONE) {
                pixel.red = Screen(pixel.red, sample.red, sample.alpha);
                pixel.green = Screen(pixel.green, sample.green, sample.alpha);
                pixel.blue = Screen(pixel.blue, sample.blue, sample.alpha);
            }
        }
    }
}

void DrawGuides(const PF_EffectWorld& frame) {
    const int width = frame.width, height = frame.height;
    // At 480 by 300 the full height would need a width of 533, so the wide frame is 480 by 270 and
    // the 4:3 one 360 wide.
    const bool fullHeight = 16 * height / 9 <= width;
    const int wideWidth = fullHeight ? 16 * height / 9 : width;
    const int wideHeight = fullHeight ? height : 9 * width / 16;
    const int narrowWidth = 4 * wideHeight / 3;
    const int arm = fullHeight ? height / 30 : width / 40;

    const int top = std::max(0, (height - wideHeight) / 2), bottom = std::min(top + wideHeight, height);
    // Stopping at width - 2 leaves a column for the line's shadow.
    const int left = (width - wideWidth) / 2, right = std::min(left + wideWidth, width - 2);
    const int narrowLeft = std::max(0, (width - narrowWidth) / 2);
    const int narrowRight = std::min(narrowLeft + narrowWidth, width - 2);
    const int centerX = width / 2, centerY = height / 2;
    const GuidePen pen{frame, top, bottom};

    for (const int x : {left, right}) pen.Vertical(x, top, bottom - 1);
    for (const int x : {narrowLeft, narrowRight}) pen.Vertical(x, top + 1, bottom - 2);

    pen.Horizontal(centerY, left + 1, left + arm - 1);
    pen.Horizontal(centerY, centerX - arm, centerX + arm);
    pen.Horizontal(centerY, right - arm, right - 1);
    pen.Vertical(centerX, top + 1, top + arm);
    pen.Vertical(centerX, bottom - arm, bottom - 2);
    // The strokes leave out centerY, where the horizontal one has already changed the pixel.
    pen.Vertical(centerX, centerY - arm, centerY - 1);
    pen.Vertical(centerX, centerY + 1, centerY + arm);

    // The bottom line's shadow lies above it, where there is room.
    pen.Horizontal(top, left + 1, right - 1);
    pen.Row(bottom - 1, left + 1, right - 1, Shade::Bright);
    pen.Row(bottom - 2, left + 1, right - 1, Shade::Shadow);
}
