// What the editor costs. All happens on the windows' own thread, so no waiting for another is timed.
#include <windows.h>

#include <cmath>
#include <stdexcept>

#include "bench/cases.h"
#include "editor/browser/tiles.h"
#include "editor/controls/bitmap_display.h"
#include "editor/controls/float_control.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/preview_window.h"
#include "host/custom_control.h"
#include "host/expect.h"
#include "tests/support/live_objects.h"

namespace {

constexpr double kPatienceMs = 60'000;
constexpr int kDragSteps = 10;

// A timer's messages come only when there is no input and nothing to paint.
std::function<void()> gOnIdle;

// The first visible window of that class below `parent`, or null.
template <typename Object>
HWND FindBelow(HWND parent) {
    for (HWND child = nullptr; (child = FindWindowExW(parent, child, L"KRPANEL", nullptr));) {
        if (!IsWindowVisible(child)) continue;
        if (const HWND found = ObjectOf<Object>(child) ? child : FindBelow<Object>(child)) return found;
    }
    return nullptr;
}

// Leaves the timers alone: thumbnails and the animation are no part of a step.
void HandleInputAndPaint() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_PAINT);)
        DispatchMessageW(&message);
}

void PressOk() {
    for (const DWORD flags : {0, KEYEVENTF_KEYUP}) {
        for (const BYTE key : {VK_CONTROL, VK_RETURN}) keybd_event(key, 0, flags, 0);
    }
}

// The mean time of a step, to and fro from the point `share` of the way across and down the window. Nothing
// if the press began no drag.
std::optional<double> Drag(HWND window, double share) {
    RECT bounds;
    if (!GetWindowRect(window, &bounds)) return {};
    const auto moveTo = [&](int dx) {
        SetCursorPos(static_cast<int>(std::lerp(bounds.left, bounds.right, share)) + dx,
                     static_cast<int>(std::lerp(bounds.top, bounds.bottom, share)));
        HandleInputAndPaint();
    };
    const auto sendButton = [](DWORD event) {
        mouse_event(event, 0, 0, 0, 0);
        HandleInputAndPaint();
    };
    moveTo(0);
    sendButton(MOUSEEVENTF_LEFTDOWN);
    const Stopwatch stopwatch;
    for (int step = 1; step <= kDragSteps; ++step) moveTo(step % 2);
    const double milliseconds = stopwatch.Milliseconds() / kDragSteps;
    const bool dragged = GetCapture() != nullptr;
    sendButton(MOUSEEVENTF_LEFTUP);
    return dragged ? std::optional(milliseconds) : std::nullopt;
}

HWND PreviewPicture(HWND editor) {
    return FindBelow<NBBitmapDisplay>(FindBelow<NBPreviewWindow>(editor));
}

// The preview's render alone is a frame of its size, asked for by the host.
void MeasureDrag(Studio& studio, Table& table, const std::string& name, std::optional<double> (*drag)(HWND)) {
    RECT preview{};
    const auto step = [&] {
        std::optional<double> milliseconds;
        VisitEditor(studio, [&](HWND editor) {
            GetClientRect(PreviewPicture(editor), &preview);
            milliseconds = drag(editor);
        });
        if (!milliseconds) throw std::runtime_error("the editor did not follow a drag of " + name);
        return *milliseconds;
    };
    table.AddRatio("one drag step of " + name + " / the preview's render alone", {}, step, [&] {
        const Scene scene = {.width = preview.right, .height = preview.bottom};
        double sum = 0;
        for (int frame = 0; frame < kDragSteps; ++frame) sum += studio.Render(scene).milliseconds;
        return sum / kDragSteps;
    });
}

}  // namespace

double VisitEditor(Studio& studio, const std::function<void(HWND editor)>& visit) {
    studio.SetScene({});
    std::optional<double> milliseconds;
    const UINT_PTR timer =
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, [](HWND, UINT, UINT_PTR, DWORD) { gOnIdle(); });
    const Stopwatch stopwatch;
    gOnIdle = [&] {
        const HWND editor = FindWindowW(nullptr, L"Nimbrel Options");
        if (stopwatch.Milliseconds() > kPatienceMs) {
            DestroyWindow(editor);
        } else if (!milliseconds && editor && FindBelow<NBFolderObject>(editor)) {
            milliseconds = stopwatch.Milliseconds();
            visit(editor);
            PressOk();
        }
    };
    const PF_Err error = standin::CustomControl(studio.host).Click();
    KillTimer(nullptr, timer);
    HandleInputAndPaint();
    standin::Expect(error, "editing");
    if (!milliseconds || stopwatch.Milliseconds() > kPatienceMs)
        throw std::runtime_error("the editor did not open and close in time");
    return *milliseconds;
}

void MeasureEditor(Studio& studio, Table& table) {
    const auto opening = [&studio](Presets presets) {
        return [&studio, presets] {
            studio.ChoosePresets(presets);
            return VisitEditor(studio);
        };
    };
    table.AddRatio("opening the editor with 500 presets / with none", {.limit = 2},
                   opening(Presets::FiveHundred), opening(Presets::None));
    MeasureDrag(studio, table, "the light", [](HWND editor) { return Drag(PreviewPicture(editor), 0.3); });
    MeasureDrag(studio, table, "a number", [](HWND editor) {
        return Drag(FindBelow<NBControlFloat>(FindBelow<NBEditorWindow>(editor)), 0.5);
    });
}
