// What the toolkit's tests share: a window on the screen, a log of events, and pictures to style with.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "framework/system/paths.h"
#include "tests/support/pictures.h"
#include "tests/support/ui_driver.h"
#include "uikit/painter.h"
#include "uikit/window.h"

using namespace krsdk::ui;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr color kBlack{0, 0, 0, 1};
constexpr color kRed{1, 0, 0, 1};
constexpr color kGreen{0, 1, 0, 1};
constexpr color kBlue{0, 0, 1, 1};

// Rounding in Direct2D may be off by one.
MATCHER_P(IsColor, rgb, "") {
    for (const int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - (rgb >> shift & 0xFF)) > 1) return false;
    return true;
}

inline void PaintSolid(widget& painted, color fill) {
    painted.listen(event_id::paint, [&painted, fill] {
        renderer& canvas = *painted.hosting_window()->canvas();
        canvas.set_fill_color(fill);
        fill_rect(canvas, painted.area());
    });
}

// A black window of 400 x 300, shown and holding the keyboard focus.
class Stage : public window {
public:
    explicit Stage(point position = {100, 100}, window_flags flags = window_flags::popup) {
        SetCursorPos(1900, 1100);
        create("Stage", rect_at(position, {400, 300}), flags);
        PaintSolid(root(), kBlack);
        ShowWindow(Handle(), SW_SHOW);
        SetForegroundWindow(Handle());
        ui::WaitFor("the keyboard focus", [&] { return GetFocus() == Handle(); });
        ui::Settle();
    }

    HWND Handle() const { return native().handle(); }
    ui::Spot At(int x, int y) const { return {Handle(), x, y}; }

    // The first move within a window is not routed, so this makes two.
    void Hover(int x, int y) const {
        ui::MoveTo(At(x + 1, y));
        ui::MoveTo(At(x, y));
    }

    uint32_t Pixel(int x, int y) const {
        ui::Settle();
        return ui::PixelAt(At(x, y));
    }
};

inline ui::Spot MiddleOf(const widget& target) {
    const rect bounds = target.bounds_in_window();
    return {target.hosting_window()->native().handle(), bounds.x + bounds.width / 2,
            bounds.y + bounds.height / 2};
}

// Records events as "name id", followed by " data" where that is asked for.
class EventLog : public event_object {
public:
    enum Detail { kIdOnly, kWithData };

    void Watch(event_object& sender, const std::string& name, std::initializer_list<int> ids,
               Detail detail = kIdOnly) {
        for (const int id : ids)
            listen(sender, static_cast<event_id>(id), [=, this](const event_info& event) {
                const std::string data =
                    detail == kWithData ? " " + std::to_string(event.data.as<int>()) : "";
                lines_.push_back(name + " " + std::to_string(id) + data);
            });
    }

    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

// The PNG file stays in memory until the test ends.
inline style_image Encoded(const standin::Picture& picture, uint32_t frames = 1, float scale = 1) {
    static std::deque<std::string> files;
    standin::SavePng(ToWidePath(TestPath("style.png")), picture);
    const std::string& file = files.emplace_back(FileContent(TestPath("style.png")));
    return {reinterpret_cast<const uint8_t*>(file.data()), file.size(), frames, scale};
}

// Frames of 10 x 10 logical units, each of one shade of blue.
constexpr int FrameColor(int frame) {
    return 30 * (frame + 1);
}

inline style_image Frames(int count, int scale = 1) {
    standin::Picture picture(10 * scale, 10 * scale * count, 8);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Set(x, y, {.alpha = 1, .blue = FrameColor(y / (10 * scale)) / 255.0f});
    return Encoded(picture, count, scale);
}
