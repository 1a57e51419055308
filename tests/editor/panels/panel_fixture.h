// The editor fixture, with ways to the stack's rows and the parameters' controls.
#pragma once

#include "editor/controls/float_control.h"
#include "editor/panels/editor_window.h"
#include "editor/panels/stack_geometry.h"
#include "editor/panels/stack_row.h"
#include "editor/panels/stack_window.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/pictures.h"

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

// No timer changes the flare or makes or deletes a row, so a script reads both between its actions.
class PanelTest : public EditorTest {
protected:
    // The working flare in a script; before that, the one that the editor will open on.
    FlareDocument& Flare() { return editor ? editor->Document() : initial_; }
    LensObject& Object(int index) { return *Flare().objects.at(index); }
    LensObject& Shown() { return SelectedIndex() < 0 ? Flare() : Object(SelectedIndex()); }

    void Add(std::initializer_list<LensObjectType> types) {
        for (const LensObjectType type : types) initial_.AddObject(type);
    }

    static void SwitchOn(bool Preferences::* option) {
        Preferences preferences = {.gpuDisabled = true, .presetsPath = PresetsFolder()};
        preferences.*option = true;
        const std::vector<uint8_t> file = preferences.Flatten();
        PutFile(DataPath("NimbrelPref.dat"), std::string(file.begin(), file.end()));
    }

    // Also checks that the host gets the flare as the script left it.
    void Edit(const ui::Action& script) {
        StoreFlare(initial_);
        std::vector<uint8_t> edited, stored;
        EditorTest::Edit([&] {
            editor = ObjectOf<NimbrelInterface>(Window());
            script();
            edited = Flare().Flatten();
            editor = nullptr;
        });
        EXPECT_EQ(host.SaveData(stored), PF_Err_NONE);
        EXPECT_TRUE(stored == edited);
    }

    // How many steps were recorded since the last call.
    int NewSteps() {
        const int steps = UndoCount();
        return steps - std::exchange(steps_, steps);
    }

    // The object's row in the stack, once every row has slid to its place.
    NBStackObject& StackRow(int index) {
        const auto rows = AllOf<NBStackObject>(editor->Stack());
        EXPECT_EQ(rows.size(), Flare().objects.size());
        ui::WaitFor("the rows to settle", [&] {
            return std::ranges::all_of(rows, [&](const NBStackObject* row) {
                return row->GetPosition().y == Flare().IndexOf(row->Object()) * kStackRowHeight;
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

    static void Choose(const KRObject& row, std::string_view item) {
        ui::Click({row.hwnd, 20, 12}, ui::Button::Right);
        ui::ChooseMenuItem(item);
    }

    NimbrelInterface* editor = nullptr;

private:
    KRObject& RowAt(std::vector<FlareParameter>::iterator parameter) {
        NBObjectControls& controls = editor->Editor().Controls();
        const size_t index = parameter - Shown().parameters.begin();
        const int offset = -controls.GetPosition().y;
        if (controls.RowTop(index) < offset ||
            controls.RowTop(index + 1) > offset + controls.parent->GetSize().height) {
            ui::Do([&] {
                controls.SetPosition({0, -controls.RowTop(index)});
                editor->Editor().Repaint();
            });
            ui::Settle();
        }
        return *controls.children.at(index);
    }

    FlareDocument initial_;
    int steps_ = 0;
};
