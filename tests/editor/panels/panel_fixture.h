// The real editor in the test's own process, so that a script can see the document after every gesture.
#pragma once

#include "editor/controls/float_control.h"
#include "editor/controls/system_button.h"
#include "editor/main_window.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/preview_window.h"
#include "editor/panels/stack_geometry.h"
#include "editor/panels/stack_row.h"
#include "editor/panels/stack_window.h"
#include "host/main_window.h"
#include "plugin/common/globals.h"
#include "tests/render/render_fixture.h"
#include "tests/support/pictures.h"
#include "tests/support/ui_driver.h"

// The objects of one class below `root`, oldest first.
template <typename Wanted>
std::vector<Wanted*> AllOf(const KRObject& root) {
    std::vector<Wanted*> found;
    for (KRObject* child : root.children) {
        if (auto* match = dynamic_cast<Wanted*>(child)) found.push_back(match);
        std::ranges::copy(AllOf<Wanted>(*child), std::back_inserter(found));
    }
    return found;
}

// Between two actions of a script the editor is idle, so the script reads its objects directly.
class PanelTest : public RenderTest {
protected:
    void Add(std::initializer_list<LensObjectType> types) {
        for (const LensObjectType type : types) flare.AddObject(type);
    }

    void Edit(const ui::Action& script) {
        gDataPath = TestPath("data");
        state.gpuDisabled = true;
        Start();
        KRWindow hostWindow(host.Handle());
        NimbrelInterface window(&hostWindow, flare, in, {});
        editor = &window;
        ui::Run([&] { window.RunModal(); },
                [&] {
                    ui::WaitForWindow("Nimbrel Options");
                    script();
                    ui::Do([&] { window.Close(); });
                });
    }

    LensObject& Object(int index) { return *flare.objects.at(index); }
    int SelectedIndex() { return flare.IndexOf(editor->Stack().Selected()); }
    LensObject& Shown() { return SelectedIndex() < 0 ? flare : Object(SelectedIndex()); }

    // How many steps were recorded since the last call.
    int NewSteps() {
        const std::string label(AllOf<NBSystemButton>(*editor).front()->Label());
        const int steps = std::stoi(label.substr(label.find('(') + 1));
        return steps - std::exchange(steps_, steps);
    }

    // The object's row in the stack, once every row has slid to its place.
    NBStackObject& StackRow(int index) {
        const auto rows = AllOf<NBStackObject>(editor->Stack());
        EXPECT_EQ(rows.size(), flare.objects.size());
        ui::WaitFor("the rows to settle", [&] {
            return std::ranges::all_of(rows, [&](const NBStackObject* row) {
                return row->GetPosition().y == flare.IndexOf(row->Object()) * kStackRowHeight;
            });
        });
        return **std::ranges::find(rows, &Object(index), &NBStackObject::Object);
    }
    ui::Spot Thumbnail(int index) { return {StackRow(index).hwnd, 50, 25}; }

    // The first parameter row with this label, or of this id, scrolled into view.
    KRObject& Row(std::string_view label) {
        return RowAt(std::ranges::find(Shown().parameters, label, &FlareParameter::label));
    }
    KRObject& Row(Param id) { return RowAt(std::ranges::find(Shown().parameters, id, &FlareParameter::id)); }

    template <typename Control = NBControlFloat>
    Control& ControlOf(Param id, int which = 0) {
        return *AllOf<Control>(Row(id)).at(which);
    }

    static void TypeInto(const KRObject& field, std::string_view text, int finish = VK_RETURN) {
        ui::Click({field.hwnd, 4, 8});
        ui::Type(text);
        ui::Key(finish);
    }

    static void OpenPanelMenu(const KRObject& content) {
        ui::Click({content.parent->hwnd, content.parent->GetSize().width - 16, 16});
    }

    static void Choose(const KRObject& row, std::string_view item) {
        ui::Click({row.hwnd, 20, 12}, ui::Button::Right);
        ui::ChooseMenuItem(item);
    }

    standin::MainWindow host;
    FlareDocument flare;
    NimbrelInterface* editor = nullptr;

private:
    KRObject& RowAt(std::vector<FlareParameter>::iterator parameter) {
        NBObjectControls& controls = editor->Editor().Controls();
        KRObject& row = *controls.children.at(parameter - Shown().parameters.begin());
        const int top = row.GetPosition().y + controls.GetPosition().y;
        if (top < 0 || top + row.GetSize().height > controls.parent->GetSize().height) {
            ui::Do([&] {
                controls.SetPosition({0, -row.GetPosition().y});
                editor->Editor().Repaint();
            });
            ui::Settle();
        }
        return row;
    }

    int steps_ = 0;
};
