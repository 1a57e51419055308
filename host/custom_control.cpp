// The events' context, and with it the drawing reference and its surface, is the address of the canvas.
#include "host/custom_control.h"

#include <variant>

#include "host/services.h"

// What a supplier makes: an image, a pen or a path.
struct DRAWBOT_Object {
    // ContentOf picks the alternative by type, and std::get throws if the reference stands for
    // another kind of object.
    std::variant<standin::Picture, PF_PixelFloat, std::vector<DRAWBOT_RectF32>> content;
};

namespace standin {
namespace {

using Path = std::vector<DRAWBOT_RectF32>;

// The ledger files all three kinds under this one name, so the single ReleaseObject can take back
// any of them.
constexpr char kObject[] = "drawing object";

template <typename Content, typename Reference>
Content& ContentOf(Reference object) {
    return std::get<Content>(reinterpret_cast<DRAWBOT_Object*>(object)->content);
}

template <typename Reference>
PF_Err Supply(std::string_view callback, Reference* made, DRAWBOT_Object object,
              Due due = Due::AfterCommand) {
    // The object is due back after the command unless the caller says otherwise, as NewImage does.
    return AnswerWithNew(callback, kObject, reinterpret_cast<DRAWBOT_ObjectRef*>(made), std::move(object),
                         due);
}

void Plot(DRAWBOT_SurfaceRef surface, float x, float y, PF_PixelFloat color) {
    Picture& canvas = *reinterpret_cast<Picture*>(surface);
    // Tested before the conversion to int, which cuts towards zero: an x of -0.5 would otherwise
    // land in column 0. Whatever lies outside the canvas is dropped.
    if (x >= 0 && x < canvas.Width() && y >= 0 && y < canvas.Height())
        canvas.Set(static_cast<int>(x), static_cast<int>(y), color);
}

PF_Err NewImage(DRAWBOT_SupplierRef, int width, int height, int rowBytes, DRAWBOT_PixelLayout,
                const void* pixels, DRAWBOT_ImageRef* image) {
    Picture picture(width, height, 8);
    for (int y = 0; y < height; ++y) {
        // Rows are found by `rowBytes`, so padding at their ends is skipped: with 3 pixels and 16
        // bytes a row, row 1 starts at byte 16, not 12.
        const uint8_t* bgr = static_cast<const uint8_t*>(pixels) + y * rowBytes;
        for (PF_Pixel& pixel : WorldRow<PF_Pixel>(picture.World(), y)) {
            // The source has four bytes a pixel, blue first. The fourth is ignored and the picture
            // made fully opaque.
            pixel = {PF_MAX_CHAN8, bgr[2], bgr[1], bgr[0]};
            bgr += 4;
        }
    }
    // Unlike pens and paths, an image may be kept from one command to the next, so it is due only
    // after setdown.
    return Supply("NewImageFromBuffer", image, {std::move(picture)}, Due::AfterSetdown);
}

PF_Err DrawImage(DRAWBOT_SurfaceRef surface, DRAWBOT_ImageRef image, const DRAWBOT_PointF32* origin, float) {
    // Comes before ContentOf, which would follow the pointer of an image already released.
    if (!TheLedger().IsLent(kObject, image)) return Misuse("drew an image that it does not hold");
    if (TheLedger().Fails("DrawImage")) return kRefused;
    const Picture& picture = ContentOf<Picture>(image);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            Plot(surface, origin->x + x, origin->y + y, picture.At(x, y));
    }
    return PF_Err_NONE;
}

// One pixel wide and never smoothed.
PF_Err StrokePath(DRAWBOT_SurfaceRef surface, DRAWBOT_PenRef pen, DRAWBOT_PathRef path) {
    if (TheLedger().Fails("StrokePath")) return kRefused;
    const PF_PixelFloat color = ContentOf<PF_PixelFloat>(pen);
    for (const auto [left, top, width, height] : ContentOf<Path>(path)) {
        // Both ends are included, so a rectangle 2 wide and 1 high covers columns 0 to 2 and rows
        // 0 to 1 from its corner.
        for (int x = 0; x <= width; ++x) {
            for (const float y : {top, top + height}) Plot(surface, left + x, y, color);
        }
        for (int y = 0; y <= height; ++y) {
            for (const float x : {left, left + width}) Plot(surface, x, top + y, color);
        }
    }
    return PF_Err_NONE;
}

// Hands the same address on under another type. The compiler deduces both types from the suite's
// slot, so one function serves all three.
template <typename From, typename To>
PF_Err SameCanvas(From from, To* to) {
    return Answer("drawing reference", to, reinterpret_cast<To>(from));
}

const PF_EffectCustomUISuite kCustomUiSuite = {.PF_GetDrawingReference = SameCanvas};
const DRAWBOT_DrawbotSuite kDrawbotSuite = {.GetSupplier = SameCanvas, .GetSurface = SameCanvas};

const DRAWBOT_SupplierSuite kSupplierSuite = {
    .NewImageFromBuffer = NewImage,
    .NewPen =
        [](DRAWBOT_SupplierRef, const DRAWBOT_ColorRGBA* color, float, DRAWBOT_PenRef* pen) {
            // The colour arrives with alpha last or first as its own type has it, but is stored
            // alpha first, as PF_PixelFloat wants it.
            return Supply("NewPen", pen,
                          {PF_PixelFloat{color->alpha, color->red, color->green, color->blue}});
        },
    .NewPath = [](DRAWBOT_SupplierRef, DRAWBOT_PathRef* path) { return Supply("NewPath", path, {Path()}); },
    .ReleaseObject = [](DRAWBOT_ObjectRef object) { return TakeBackAndDelete(kObject, object); },
};

const DRAWBOT_SurfaceSuite kSurfaceSuite = {
    .DrawImage = DrawImage,
    .SetAntiAliasPolicy = [](DRAWBOT_SurfaceRef, DRAWBOT_AntiAliasPolicy) { return PF_Err{PF_Err_NONE}; },
    .StrokePath = StrokePath,
};

const DRAWBOT_PathSuite kPathSuite = {.AddRect = [](DRAWBOT_PathRef path, const DRAWBOT_RectF32* rect) {
    // Only collected here; nothing is drawn until StrokePath walks the list.
    ContentOf<Path>(path).push_back(*rect);
    return PF_Err{PF_Err_NONE};
}};

}  // namespace

std::vector<OfferedSuite> DrawingSuites() {
    return {kCustomUiSuite, kDrawbotSuite, kSupplierSuite, kSurfaceSuite, kPathSuite};
}

PF_Err CustomControl::Send(PF_EventType type, PF_DoClickEventInfo click) {
    Command command(settings_);
    // The context carries the address of `canvas_`, which the suites above cast back to a Picture
    // when they draw.
    PF_EventExtra event = {.contextH = reinterpret_cast<PF_ContextH>(&canvas_),
                           .e_type = type,
                           .u = {click},
                           .effect_win = {kFrame}};
    const PF_Err error = host_.Send(PF_Cmd_EVENT, command, &event);
    // A successful answer must also set an output flag; without one the event counts as ignored.
    if (!error && !event.evt_out_flags) TheLedger().Complain("did not answer an event of its control");
    // Only a click decides whether a drag follows. Drawing between press and release leaves the
    // flag alone, so Release still knows of the drag.
    if (type == PF_Event_DO_CLICK) dragging_ = event.u.do_click.send_drag;
    return error;
}

PF_Err CustomControl::Draw() {
    canvas_.Fill({});
    return Send(PF_Event_DRAW);
}

PF_Err CustomControl::Press() {
    const PF_Err error = Send(PF_Event_DO_CLICK);
    // One drag event follows at once if the click asked for it. A failed click sends none.
    return !error && dragging_ ? Send(PF_Event_DRAG) : error;
}

PF_Err CustomControl::Release() {
    // Without a drag under way there is nothing to send. The flag is cleared first, so a second
    // release is silent even if this event fails.
    return std::exchange(dragging_, false) ? Send(PF_Event_DRAG, {.last_time = true}) : PF_Err_NONE;
}

PF_Err CustomControl::Click() {
    // Redraws before, between and after, so the pressed state is drawn too. The first error ends
    // the sequence, in which case a press may go without its release.
    for (const auto step : {&CustomControl::Draw, &CustomControl::Press, &CustomControl::Draw,
                            &CustomControl::Release, &CustomControl::Draw}) {
        if (const PF_Err error = (this->*step)()) return error;
    }
    return PF_Err_NONE;
}

}  // namespace standin
