#include "framework/painter.h"

#include <algorithm>

#include "framework/popup_menu.h"
#include "framework/system/paths.h"
#include "framework/text_control.h"
#include "tests/framework/window_fixture.h"
#include "tests/support/live_objects.h"
#include "tests/support/pictures.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr KRFont kFont{"Verdana", 12};

class Painter : public WindowFixture {
protected:
    // What `draw` puts on the screen, over black.
    standin::Picture Paint(const std::function<void(KRPainter&)>& draw) {
        window.paint = [this, draw] {
            KRPainter painter(&window);
            painter.Fill(kBlack);
            draw(painter);
        };
        window.Repaint();
        standin::Picture picture = ui::Screenshot(window.hwnd);
        window.paint = nullptr;
        return picture;
    }

    KRRect Ink(const std::function<void(KRPainter&)>& draw) {
        const RECT ink = ui::InkBounds(Paint(draw), {0, 0, 400, 300}, kBlack);
        return {ink.left, ink.top, ink.right - ink.left, ink.bottom - ink.top};
    }
};

// 4 x 2 pixels: the left half red, the right half transparent.
std::vector<uint8_t> HalfRedPng() {
    standin::Picture picture(4, 2, 8);
    for (int i = 0; i < 4; ++i) picture.Set(i % 2, i / 2, {1, 1, 0, 0});
    standin::SavePng(ToWidePath(TestPath("image.png")), picture);
    const std::string file = FileContent(TestPath("image.png"));
    return {file.begin(), file.end()};
}

TEST_F(Painter, ShapesCoverExactlyTheirPixels) {
    const KRRect rect{10, 20, 30, 40};
    EXPECT_EQ(Ink([&](KRPainter& p) { p.FillRect(rect, kRed); }), rect);
    EXPECT_EQ(Ink([&](KRPainter& p) { p.FillGradient(rect, kRed, kBlue); }), rect);
    EXPECT_EQ(Ink([&](KRPainter& p) { p.DrawRect(rect, kRed); }), (KRRect{10, 20, 31, 41}));
    EXPECT_EQ(Ink([&](KRPainter& p) { p.DrawLine({5, 6}, {15, 6}, kRed); }), (KRRect{5, 6, 11, 1}));
    EXPECT_EQ(Ink([&](KRPainter& p) { p.DrawLine({5, 6}, {5, 16}, kRed); }), (KRRect{5, 6, 1, 11}));
    EXPECT_EQ(Ink([&](KRPainter& p) { p.SetClip(rect), p.Fill(kRed); }), rect);

    const standin::Picture picture = Paint([&](KRPainter& p) {
        p.DrawBox(rect, {1, 2, 3}, kWhite);
        p.DrawBox({50, 20, 30, 40}, KRColor(), kWhite);
        p.FillGradient({100, 0, 10, 200}, kRed, kBlue);
    });
    EXPECT_EQ(ui::ColorAt(picture, 38, 58), 0xFF010203);
    EXPECT_EQ(ui::ColorAt(picture, 39, 59), kWhite);
    EXPECT_EQ(ui::ColorAt(picture, 40, 60), kBlack);
    EXPECT_EQ(ui::ColorAt(picture, 60, 30), kBlack);
    EXPECT_NEAR(picture.At(105, 0).red, 1, 0.02);
    EXPECT_NEAR(picture.At(105, 150).blue, 0.75, 0.02);
}

TEST_F(Painter, TheBackgroundFillsAllButForMagenta) {
    ProbePanel* panel = AddPanel();
    for (const KRColor color : {KRColor(10, 20, 30), KRColor(255, 0, 255), KRColor(255, 0, 255, 7)}) {
        panel->SetBackgroundColor(color);
        panel->Repaint();
        EXPECT_EQ(ui::PixelAt({panel->hwnd, 99, 49}), 0xFF0A141E);
    }
    KRBitmap snapshot = panel->CaptureToBitmap({100, 50});
    EXPECT_EQ(snapshot.GetSize(), (KRSize{100, 50}));
    snapshot.EditRows(
        [](int, std::span<uint32_t> row) { EXPECT_EQ(std::ranges::count(row, 0xFF0A141E), 100); });
}

TEST_F(Painter, TextIsAlignedMeasuredAndWrapped) {
    using enum KRAlign;
    const auto ink = [&](KRAlign align, KRFont font = kFont) {
        return Ink(
            [&](KRPainter& p) { p.DrawTextInRect("HHHH", {100, 100, 200, 100}, font, kWhite, align); });
    };
    const KRRect plain = ink(TopLeft);
    const KRSize size = KRPainter::MeasureText("HHHH", kFont);
    EXPECT_NEAR(plain.x, 100, 2);
    EXPECT_NEAR(plain.width, size.width, 3);
    EXPECT_NEAR(size.height, 14, 2);
    EXPECT_EQ(Ink([&](KRPainter& p) { p.DrawTextAt("HHHH", {100, 100}, kFont, kWhite); }), plain);
    EXPECT_NEAR(ink(Center).x + plain.width / 2, 200, 2);
    EXPECT_NEAR(ink(Center | Right).Right(), 300, 2);
    EXPECT_NEAR(ink(Middle).y + plain.height / 2, 150, 2);
    EXPECT_GT(ink(TopLeft, {"Verdana", 12, KRFontStyle::Bold}).width, plain.width);
    EXPECT_GT(ink(TopLeft, {"No Such Family", 12}).width, 20);
    EXPECT_GT(KRPainter::MeasureText("HHHH HHHH", kFont, {size.width + 5, 100}).height, size.height * 3 / 2);
}

TEST_F(Painter, ImagesOutliveTheirBytesAndKeepTheirTransparency) {
    const KRBitmap image = LoadBitmapFromMemory(HalfRedPng());
    EXPECT_EQ(Ink([&](KRPainter& p) { p.DrawImage(image, {7, 8}); }), (KRRect{7, 8, 2, 2}));
    EXPECT_NEAR(Ink([&](KRPainter& p) { p.DrawImage(image, {7, 8}, {40, 20}); }).width, 20, 3);

    const uint8_t junk[] = {1, 2, 3};
    const standin::Picture picture = Paint([&](KRPainter& p) {
        p.Fill(kBlue);
        p.DrawImage(image);
        p.DrawImage(CreateBlankBitmap({5, 5}), {20, 0});
        p.DrawImage(LoadBitmapFromMemory(junk), {40, 0}, {5, 5});
    });
    EXPECT_EQ(ui::ColorAt(picture, 1, 1), kRed);
    EXPECT_EQ(ui::ColorAt(picture, 2, 1), kBlue);
    EXPECT_EQ(ui::ColorAt(picture, 24, 4), kBlack);
    EXPECT_EQ(ui::ColorAt(picture, 40, 0), kBlue);
}

TEST_F(Painter, AThousandPaintsLeaveNoObjectsBehind) {
    const KRBitmap image = LoadBitmapFromMemory(HalfRedPng());
    ProbePanel* panel = AddPanel();
    panel->paint = [&] {
        KRPainter painter(panel);
        painter.DrawBox({0, 0, 20, 20}, kRed, kBlue);
        painter.FillGradient({0, 0, 9, 9}, kRed, kBlue);
        painter.DrawImage(image);
        painter.DrawTextAt("Text", {}, kFont, kWhite);
    };
    const auto work = [&](int paints) {
        for (int i = 0; i < paints; ++i) panel->RepaintNow();
        for (int i = 0; i < paints / 50; ++i) {
            const KRTextControl edit(&window, {0, 100}, {50, 20}, "Text");
            const KRPopupMenu menu(panel);
            panel->CaptureToBitmap({10, 10});
            KRPainter::MeasureText("Text", kFont);
        }
    };
    work(50);
    const auto [gdi, user] = CountGdiAndUserObjects();
    panel->paints = 0;
    work(1000);
    EXPECT_EQ(panel->paints, 1000);
    EXPECT_EQ(CountGdiAndUserObjects(), std::pair(gdi, user));

    const Owned<HBITMAP, DeleteObject> bitmap(CreateBitmap(1, 1, 1, 1, nullptr));
    const KRPopupMenu menu(panel);
    EXPECT_EQ(CountGdiAndUserObjects(), std::pair(gdi + 1, user + 1)) << "the count must see a leak";
}

}  // namespace
