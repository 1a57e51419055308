// The built module in the stand-in host, which must have everything back when the test ends. A test
// program that uses this depends on the target `module`.
#pragma once

#include <gmock/gmock.h>

#include "flare/document.h"
#include "framework/system/paths.h"
#include "host/host.h"
#include "host/ledger.h"
#include "plugin/common/param_ids.h"
#include "tests/support/sandbox.h"

class PluginTest : public testing::Test {
protected:
    static constexpr wchar_t kModuleName[] = L"Nimbrel.aex";
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    // The host is not started yet, so that a test may first put files into DataPath() or give it a user.
    PluginTest() {
        SetDataRoot(ToWidePath(TestPath()));
        project = standin::Project(kWidth, kHeight);
    }

    ~PluginTest() override {
        standin::TheLedger().SetSaboteur(nullptr);
        EXPECT_EQ(host.Stop(), PF_Err_NONE);
        EXPECT_THAT(standin::TheLedger().Faults(standin::Due::AfterSetdown), testing::IsEmpty());
        EXPECT_THAT(host.Messages(), testing::SizeIs(expectedCrashes));
    }

    static std::string DataPath(const std::string& relative = "") {
        return TestPath("Korvane/Nimbrel/" + relative);
    }

    // Both leave out the self-test, which takes its time and rightly finds a software driver slow.
    enum class Gpu { Off, On };
    void Start(Gpu gpu = Gpu::Off) {
        PutFile(DataPath("NimbrelPref.dat"), GpuPreferences(gpu));
        ASSERT_EQ(host.Start(), PF_Err_NONE);
    }

    void StoreFlare(const FlareDocument& flare) { ASSERT_EQ(host.LoadData(flare.Flatten()), PF_Err_NONE); }

    FlareDocument StoredFlare() {
        std::vector<uint8_t> flattened;
        FlareDocument flare;
        EXPECT_EQ(host.SaveData(flattened), PF_Err_NONE);
        EXPECT_EQ(flare.Unflatten(flattened), PF_Err_NONE);
        return flare;
    }

    standin::Picture Render(const standin::RenderSettings& settings = {.bitDepth = 32}) {
        standin::Rendered frame = host.Render(settings);
        EXPECT_EQ(frame.error, PF_Err_NONE);
        return std::move(frame.picture);
    }

    standin::Host host{BuildPath("checked/Nimbrel.aex")};
    standin::Project& project = host.project;
    size_t expectedCrashes = 0;

private:
    static std::string GpuPreferences(Gpu gpu) {
        using namespace std::string_literals;
        const auto record = [](char tag, bool value) { return tag + "\0\x04\0"s + char{value} + "\0\0\0"s; };
        constexpr char kCheckForErrors = '\xC8', kDisabled = '\xC9';
        return "\x4B\xA2\x3D\xF8" + record(kCheckForErrors, false) + record(kDisabled, gpu == Gpu::Off);
    }
};
