// The host as a program, against the same project rendered in this process.
#include <cstring>

#include "framework/system/owners.h"
#include "host/picture_files.h"
#include "tests/plugin/frames.h"
#include "tests/support/corruption.h"

namespace {

using namespace testing;

class Program : public FrameTest {
protected:
    // The effect also runs in this process, so that its own frames can serve as the reference for
    // the program's.
    Program() { StartWithGlow(); }

    // Runs in the test's folder, and returns what was printed.
    static std::string RunRender(const std::wstring& options,
                                 const std::wstring& program = BuildPath("checked/host.exe")) {
        // The child can write to the file only if the handle is inheritable and CreateProcessW is
        // told to pass such handles on.
        SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, /*bInheritHandle=*/TRUE};
        ScopedHandle output(CreateFileW(PathOf("printed").c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                        CREATE_ALWAYS, 0, nullptr));
        STARTUPINFOW startup = {
            .cb = sizeof startup, .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = output.get()};
        // CreateProcessW may write into the command line, so it needs a string of its own and not
        // a literal. The program's path is passed separately; the first word here only fills the
        // place of argv[0].
        std::wstring line = L"host render --width 160 --height 120 " + options;
        PROCESS_INFORMATION started = {};
        EXPECT_TRUE(CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, /*bInheritHandles=*/TRUE,
                                   DETACHED_PROCESS, nullptr, PathOf("").c_str(), &startup, &started));
        const ScopedHandle process(started.hProcess), thread(started.hThread);
        WaitForSingleObject(process.get(), INFINITE);
        // Our copy of the handle goes before the file is read, because a reader that does not
        // share writing is refused while a write handle is open.
        output.reset();
        std::string printed = FileContent(TestPath("printed"));
        // Line ends become plain newlines, which the expected texts below rely on.
        std::erase(printed, '\r');
        return printed;
    }

    static std::wstring PathOf(std::string_view name) { return ToWidePath(TestPath(name)); }
};

TEST_F(Program, RendersThePresetWithItsSettingsIntoEitherFormat) {
    const std::vector<uint8_t> preset = StoredFlare().Flatten();
    PutFile(TestPath("glow.nbp"), std::string(preset.begin(), preset.end()));
    const Item under = Patch(64, 48, {0, 0, 30, 10}, {1, 0, 0, 1}), cover = Patch(64, 48, {0, 0, 20, 48});
    standin::SavePng(PathOf("under.png"), under.Draw(under.Bounds(), 0, 8));
    standin::SavePng(PathOf("cover.png"), cover.Draw(cover.Bounds(), 0, 8));
    // These options must stay in step with the project settings below, which follow in the same
    // order. The colour is given without alpha, and the matching pixel has 255 there.
    const std::wstring options =
        L"--preset glow.nbp --input under.png --time 0.5 --set 1=21,30 --set 6=255,128,0 --set 20=cover.png "
        L"--set 25=3 --set 51=10 --set 52=100 ";

    project.EffectLayer().source = project.comp = under;
    project.Set(Id::PositionXY, A_FloatPoint{21, 30});
    project.Set(Id::Color, PF_Pixel{255, 255, 128, 0});
    AddLayerFor(kForegroundLayers[0].layer, cover);
    project.Set(Id::RenderMode, 3);
    project.Set(Id::FlickerSpeed, 10);
    project.Set(Id::FlickerAmount, 100);

    // The input's 64 x 48 must win over the 160 x 120 that RunRender asks for.
    EXPECT_THAT(RunRender(options + L"--out frame.png --repeat 2"),
                AllOf(HasSubstr("64 x 48"), HasSubstr("\nmedian_ms="), EndsWith("\nstatus=0\n")));
    EXPECT_EQ(Difference(standin::LoadPng(PathOf("frame.png")), Render({.seconds = 0.5})), 0);

    EXPECT_THAT(RunRender(options + L"--out frame.pfm --depth 16"), EndsWith("\nstatus=0\n"));
    // In this header PF means three colour channels, and the negative scale means little-endian
    // floats, so the bytes can be copied straight into an array on this platform.
    const std::string header = "PF\n64 48\n-1.0\n", file = FileContent(TestPath("frame.pfm"));
    float rowsUpwards[48][64][3];
    ASSERT_THAT(file, AllOf(StartsWith(header), SizeIs(header.size() + sizeof rowsUpwards)));
    std::memcpy(rowsUpwards, file.data() + header.size(), sizeof rowsUpwards);
    const auto stored = [&](int x, int y) {
        // PFM stores the bottom row first, so y = 0 is found in row 47 and y = 47 in row 0.
        const auto [red, green, blue] = rowsUpwards[47 - y][x];
        return PF_PixelFloat{1, red, green, blue};
    };
    EXPECT_EQ(Deviation(Render({.seconds = 0.5, .bitDepth = 16}), stored), 0);
}

TEST_F(Program, AFailureGivesOneLineItsStatusAndNoFile) {
    const auto expectFailure = [](std::string printed, const char* complaint, const std::string& status) {
        EXPECT_THAT(printed, AllOf(HasSubstr(complaint), EndsWith("\nstatus=" + status + "\n")));
        // Two newlines mean one line for the complaint and one for the status, so a second message
        // would fail here.
        EXPECT_EQ(std::ranges::count(printed, '\n'), 2) << printed;
        EXPECT_EQ(FileContent(TestPath("frame.png")), "");
    };
    PutFile(TestPath("text"), "neither a picture nor a flare");
    PutFile(TestPath("bare.nbp"), BareObjectRecords(20000));
    // Bad files, an unknown parameter and a value outside its range are all refused as wrong
    // input, with status 2.
    const std::pair<std::wstring, const char*> cases[] = {{L"--preset text", "not a flare preset"},
                                                          {L"--preset bare.nbp", "not a flare preset"},
                                                          {L"--input text", "not a readable PNG"},
                                                          {L"--set 100=1", "no parameter"},
                                                          {L"--set 9=6", "from 1 to 5"}};
    for (const auto& [option, complaint] : cases)
        expectFailure(RunRender(option + L" --out frame.png"), complaint, "2");

    // The copy runs without whatever lies beside the original in its folder. That ends with status
    // 1, unlike wrong input, and the empty complaint matches whichever message is printed.
    ASSERT_TRUE(CopyFileW(BuildPath("checked/host.exe").c_str(), PathOf("alone.exe").c_str(), FALSE));
    expectFailure(RunRender(L"--out frame.png", PathOf("alone.exe")), "", "1");
}

}  // namespace
