// A framework window over the host's, and objects that write down what they are told.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/panel.h"
#include "framework/window.h"
#include "host/main_window.h"
#include "tests/support/ui_driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

// Each virtual call is noted, then passed to `react`, which may delete the object.
template <typename Base>
class Probe : public Base {
public:
    using Base::Base;

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    void OnFirstActivate() override { Note("first activate"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusGained() override { Note("focus"); }
    void OnFocusLost() override { Note("blur"); }
    void OnCaptureLost() override { Note("capture lost"); }
    void OnSize() override { Note("size"); }
    void OnTimer(uint32_t value) override { Note("timer " + std::to_string(value)); }
    void OnMouse(KRMouseKind kind) override {
        // The display adds moves of its own, so those are only counted.
        if (kind == KRMouseKind::Move) return void(++moves);
        Note("mouse " + std::to_string(static_cast<int>(kind)));
    }
    bool OnChar(wchar_t character) override {
        Note("char " + std::to_string(character));
        return character != L'#';
    }
    bool OnDropFile(const std::string& path) override {
        Note("drop " + path);
        return true;
    }
    void OnInputHook(KRInputEvent& event) override {
        if (const auto call = hook) call(event);
    }
    void OnPaint() override {
        ++paints;
        if (const auto call = paint) return call();
        Base::OnPaint();
    }

    std::vector<std::string> log;
    int moves = 0;
    int paints = 0;
    std::function<void(const std::string&)> react;
    std::function<void(KRInputEvent&)> hook;
    std::function<void()> paint;

private:
    void Note(const std::string& entry) {
        log.push_back(entry);
        if (const auto call = react) call(entry);
    }
};

using ProbePanel = Probe<KRPanel>;
using ProbeWindow = Probe<KRWindow>;

class WindowFixture : public testing::Test {
protected:
    WindowFixture() {
        window.SetBackgroundColor(0xFF202020);
        window.Show(true);
        ui::MoveTo({nullptr, 5, 5});
    }

    template <typename Panel = ProbePanel>
    Panel* AddPanel(KRRect bounds = {10, 10, 100, 50}) {
        return CreateChild<Panel>(&window, bounds.Position(), bounds.Size());
    }

    standin::MainWindow hostWindow;
    KRWindow host{hostWindow.Handle()};
    ProbeWindow window{&host, {400, 300}, {400, 300}, "Test"};
};
