// Seeded random clicks, drags and keys, anywhere in the editor and its dialogs. The checked build traps on
// any fault; on top of that, every change must have become a step of the history.
#include <random>

#include "editor/controls/system_button.h"
#include "editor/panels/stack_row.h"
#include "plugin/common/param_ids.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/pictures.h"

namespace {

constexpr int kActions = 128;  // for each seed
constexpr int kActionsBetweenChecks = 32;

class RandomUse : public EditorTest, public testing::WithParamInterface<int> {
protected:
    RandomUse() { gpu = GetParam() % 4 == 0 ? Gpu::On : Gpu::Off; }

    int Below(size_t count) { return static_cast<int>(random_() % count); }

    template <typename Choices>
    auto OneOf(const Choices& choices) {
        return std::data(choices)[Below(std::size(choices))];
    }

    // The window that takes input now: a menu, the innermost dialog, or the main window. Null once closed.
    HWND FrontWindow() const {
        return ui::Ask([&]() -> HWND {
            for (const HWND menu : ui::Descendants(nullptr, "#32768")) return menu;
            for (const HWND window : ui::Descendants(nullptr)) {
                if (IsWindowEnabled(window) && GetWindow(window, GW_OWNER)) return window;
            }
            return nullptr;
        });
    }

    ui::Spot SpotIn(HWND window) {
        const SIZE size = ui::ClientSize(window);
        return {window, Below(std::max(size.cx, 1L)), Below(std::max(size.cy, 1L))};
    }

    // The system's folder picker is not ours to test, and could lead out of the sandbox.
    static bool OpensFolderPicker(HWND window) {
        const auto* button = ObjectOf<NBSystemButton>(window);
        return button && button->Label() == "Change";
    }

    // Controls are small, so spots are chosen by window and not by area.
    ui::Spot AnySpot(HWND front) {
        std::vector<HWND> windows = ui::Descendants(front);
        windows.push_back(front);
        for (int tries = 0; tries < 30; ++tries) {
            const HWND window = OneOf(windows);
            const ui::Spot spot = SpotIn(window);
            if (ui::Ask(
                    [&] { return WindowFromPoint(spot.onScreen) == window && !OpensFolderPicker(window); }))
                return spot;
        }
        return {front, 1, 1};
    }

    void PressAnyKey() {
        constexpr std::pair<int, unsigned> kKeys[] = {
            {VK_UP, 0},      {VK_DOWN, 0},         {VK_DOWN, 0},     {VK_DELETE, 0},
            {VK_TAB, 0},     {VK_TAB, ui::kShift}, {VK_RETURN, 0},   {VK_ESCAPE, 0},
            {VK_BACK, 0},    {'D', ui::kCtrl},     {'Z', ui::kCtrl}, {'Z', ui::kCtrl | ui::kShift},
            {'W', ui::kCtrl}};
        const auto [key, modifiers] = OneOf(kKeys);
        ui::Key(key, modifiers);
    }

    void TypeAnyText() {
        constexpr const char* kTexts[] = {"0", "-7", "3e38", "1e99", "nan", "2,5", "900", "é光", "a/b"};
        ui::Type(OneOf(kTexts));
        if (Below(2)) ui::Key(VK_RETURN);
    }

    // Now and then a key, or the loss of the mouse, comes in between.
    void DragAnywhere(HWND front) {
        const ui::Spot from = AnySpot(front), to = SpotIn(front);
        ui::MoveTo(from);
        ui::Press();
        ui::MoveTo(from.Offset(Below(25) - 12, Below(25) - 12));
        if (Below(5) == 0) PressAnyKey();
        if (Below(10) == 0) ui::Do([] { SendMessageW(GetCapture(), WM_CANCELMODE, 0, 0); });
        ui::MoveTo(to);
        ui::Release();
    }

    void ActOnce(HWND front) {
        if (!ui::Descendants(nullptr, "#32768").empty()) return ui::Click(SpotIn(front));
        switch (Below(12)) {
        case 0: return ui::DoubleClick(AnySpot(front));
        case 1: return ui::Click(AnySpot(front), ui::Button::Right);
        case 2: return ui::Wheel(SpotIn(front), Below(21) - 12);
        case 3: return TypeAnyText();
        case 4:
        case 5: return PressAnyKey();
        case 6:
        case 7: return DragAnywhere(front);
        default: return ui::Click(AnySpot(front));
        }
    }

    void CloseMenusAndDialogs() const {
        for (HWND front; (front = FrontWindow()) && front != Window();) {
            if (ui::Descendants(nullptr, "#32768").empty())
                ui::CloseByFrame(front);
            else
                ui::DismissMenu();
        }
    }

    void CheckEditor() {
        CloseMenusAndDialogs();
        ChooseFromMenu(MainMenu::View, "Reset Window Layout");  // also ends any typing
        const FlareDocument flare = WorkingFlare();
        EXPECT_EQ(ui::Ask(GetCapture), nullptr);
        EXPECT_EQ(WindowsOf<NBStackObject>(Window()).size(), flare.objects.size());
        if (UndoCount() == 0) return;
        ui::Key('Z', ui::kCtrl);
        ui::Key('Z', ui::kCtrl | ui::kShift);
        EXPECT_TRUE(WorkingFlare().Flatten() == flare.Flatten()) << "a change was not recorded";
    }

private:
    std::mt19937 random_{static_cast<uint32_t>(GetParam())};
};

TEST_P(RandomUse, EndsWithoutAFault) {
    project.Set(EffectParam::PreviewBgLayer,
                project.Add({.source = standin::Item::Solid(64, 48, {1, 0.1f, 0.2f, 0.3f})}));
    // The run goes on in a new editor whenever it has closed one.
    for (int done = 0; done < kActions && !HasFailure();) {
        Edit([&] {
            while (done < kActions && IsWindow(Window()) && !HasFailure()) {
                if (const HWND front = FrontWindow()) ActOnce(front);
                if (++done % kActionsBetweenChecks == 0 && IsWindow(Window())) CheckEditor();
            }
            if (IsWindow(Window()))
                KeepPicture("editor_random_" + std::to_string(GetParam()), ui::Screenshot(Window()));
        });
    }
    EXPECT_EQ(host.Render().error, PF_Err_NONE);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0, 16));

}  // namespace
