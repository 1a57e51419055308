// Errors, cancels and crashes, all raised from the host's callbacks.

#include "host/picture_files.h"
#include "tests/plugin/frames.h"
#include "tests/support/imports.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Faults : public FrameTest {
protected:
    // Wine's own takes seconds, and bears being called only once.
    static void ReplaceDumpWriter(void (*replacement)() = [] {}) {
        ReplaceImport(kModuleName, L"dbghelp.dll", "MiniDumpWriteDump", replacement);
    }

    // A small blurred scene that makes every kind of call that its source type can.
    void BuildScene(SourceType source) {
        // Kept tiny because a sweep renders the scene twice for each callback that it strikes.
        project = standin::Project(32, 24);
        SwitchBlurOn();
        // With blur on, two samples take the render through its sub-sample loop more than once, so
        // a strike can also hit a later pass.
        project.Set(Id::Samples, 2);
        project.Set(Id::SourceType, source);
        project.Set(Id::FlickerAmount, 20);
        project.Set(Id::LightRadius, 0);
        project.Set(Id::Mask, project.Add(standin::Mask{{{5, 5}, {25, 5}}}));
        AddLight("", 10, 10);
        AddLayerFor(Id::LuminanceLayer, Patch(4, 3, {0, 0, 3, 3}));
        AddLayerFor(kCustomLayers[0].layer, Item::Solid(2, 2, {}));
        Layer& veil = AddLayerFor(kForegroundLayers[0].layer, Item::Solid(32, 24, {0.2f, 1, 1, 1}));
        veil.flags |= AEGP_LayerFlag_LAYER_IS_3D;
    }

    // Strikes at each callback of a render in turn; after each, the next frame must be right.
    void Sweep(const std::function<bool()>& strike) {
        for (int source = 1; source <= 5; ++source) {
            BuildScene(SourceType{source});
            const Picture right = Render();
            int calls = 0;
            // The number of callbacks is known only after a render, so the first round runs
            // regardless and later ones use the latest count. With three callbacks the victims are
            // 1 to 4, and the fourth round strikes nothing, which ends the sweep.
            for (int victim = 1; victim == 1 || victim <= calls + 1; ++victim) {
                calls = 0;
                // Returning true makes the callback fail. The strike runs only for the victim, as
                // && stops before it otherwise.
                TheLedger().SetSaboteur([&](std::string_view) { return ++calls == victim && strike(); });
                const standin::Rendered frame = host.Render({.bitDepth = 32});
                // Removed before the checks, so that the comparison render runs undisturbed.
                TheLedger().SetSaboteur(nullptr);
                // A frame may fail with an error or come out right, but it may not be wrong and
                // claim success.
                ASSERT_TRUE(frame.error || Difference(frame.picture, right) < 1e-3f)
                    << source << " " << victim;
                ASSERT_THAT(TheLedger().Faults(standin::Due::AfterCommand), IsEmpty())
                    << source << " " << victim;
                // The next render has to match exactly: nothing half-built may have been kept from
                // the struck one.
                ASSERT_EQ(Difference(Render(), right), 0) << source << " " << victim;
            }
        }
    }

    // Does the work again and again, with its first callback failing, then its second, and at last none.
    static void EachCallbackFailing(const std::function<PF_Err()>& work,
                                    const std::function<void(PF_Err)>& check) {
        // Ends one round after the last callback, as in Sweep, and also at the first failure,
        // since later rounds would mostly repeat it.
        for (int victim = 1, calls = 0; victim <= calls + 1 && !HasFailure(); ++victim) {
            SCOPED_TRACE(victim);
            calls = 0;
            TheLedger().SetSaboteur([&](std::string_view) { return ++calls == victim; });
            const PF_Err error = work();
            TheLedger().SetSaboteur(nullptr);
            EXPECT_THAT(TheLedger().Faults(standin::Due::AfterCommand), IsEmpty());
            // More callbacks were allowed than made, so none failed and the work has no excuse for
            // an error.
            if (victim > calls) EXPECT_EQ(error, PF_Err_NONE);
            check(error);
        }
    }

    // From now on, the n-th call of that name crashes.
    static void CrashAt(std::string name, int n) {
        // The counter lives behind a shared pointer, so copies of the function count together. It
        // reaches zero once and then goes negative, so there is one crash and later calls pass.
        TheLedger().SetSaboteur([name, left = std::make_shared<int>(n)](std::string_view callback) {
            if (callback == name && --*left == 0) RaiseAccessViolation();
            return false;
        });
    }

    // Tells whether a render uses the GPU by looking for a current OpenGL context at each
    // callback. It takes the place of any saboteur set before and leaves none behind.
    static bool DrawsOnGpu() {
        bool usedGl = false;
        TheLedger().SetSaboteur([&](std::string_view) {
            usedGl |= wglGetCurrentContext() != nullptr;
            return false;
        });
        standin::TheHost().Render();
        TheLedger().SetSaboteur(nullptr);
        return usedGl;
    }
};

TEST_F(Faults, AnyCallbackOfARenderMayFail) {
    StartWithGlow();
    Sweep([] { return true; });
}

TEST_F(Faults, AnyCallbackOfARenderMayCrash) {
    StartWithGlow();
    ReplaceDumpWriter();
    // A real message box would wait for a click and stop the test.
    ReplaceImport(kModuleName, L"user32.dll", "MessageBoxW", +[] {});
    Sweep([] {
        RaiseAccessViolation();
        // Not reached; it only gives the lambda the bool result that Sweep asks for.
        return false;
    });
}

TEST_F(Faults, AnyCallbackOfSetupMayFail) {
    PutFile(DataPath("Nimbrel Textures/Elements/Dot.png"), "");
    standin::SavePng(ToWidePath(DataPath("Nimbrel Textures/Elements/Dot.png")), Picture(2, 2, 8));
    Start();
    const Picture right = Render();
    ASSERT_EQ(host.Stop(), PF_Err_NONE);
    EachCallbackFailing([&] { return host.Start(); },
                        [&](PF_Err error) {
                            // Setup may do without a callback that failed, but if it reports
                            // success, the frame must be no different.
                            if (!error) EXPECT_EQ(Difference(Render(), right), 0);
                            // Stop follows a failed start too, and whatever the start had taken by
                            // then must have been given back.
                            host.Stop();
                            EXPECT_THAT(TheLedger().Faults(standin::Due::AfterSetdown), IsEmpty());
                        });
    ASSERT_EQ(host.Start(), PF_Err_NONE);
    EXPECT_EQ(Difference(Render(), right), 0);
}

TEST_F(Faults, AnyCallbackOfTheOtherCommandsMayFail) {
    StartWithGlow();
    const Picture right = Render();
    const auto copyAndReload = [&] {
        PF_ArbitraryH copy = nullptr;
        if (const PF_Err error = host.CopyData(host.effect.data, copy)) return error;
        // The copy moves into the effect before the old data is disposed of, so an early return at
        // any step leaves the effect with data that it owns.
        host.DisposeData(std::exchange(host.effect.data, copy));
        std::vector<uint8_t> saved;
        const PF_Err error = host.SaveData(saved);
        return error ? error : host.LoadData(saved);
    };
    // The error is ignored on purpose: whether the work failed or not, the flare must still draw
    // the same.
    const auto expectRightFrame = [&](PF_Err) { EXPECT_EQ(Difference(Render(), right), 0); };
    EachCallbackFailing(copyAndReload, expectRightFrame);
    for (const PF_Cmd command :
         {PF_Cmd_UPDATE_PARAMS_UI, PF_Cmd_SEQUENCE_RESETUP, PF_Cmd_QUERY_DYNAMIC_FLAGS})
        EachCallbackFailing([&] { return host.Send(command); }, expectRightFrame);
}

TEST_F(Faults, ACancelWritesNoFlareAndIsNotTakenForAGpuFailure) {
    StartWithGlow(Gpu::On);
    SwitchBlurOn();
    TheLedger().SetSaboteur([](std::string_view callback) { return callback == "progress"; });
    const standin::Rendered frame = host.Render();
    EXPECT_EQ(frame.error, PF_Interrupt_CANCEL);
    ExpectFlares(frame.picture, {});
    // This also clears the cancelling saboteur. A GPU failure would have switched later renders to
    // the CPU, as the next test shows, and a cancel must not.
    EXPECT_TRUE(DrawsOnGpu());
}

TEST_F(Faults, AGpuCrashInALaterSubSampleRedrawsTheWholeFrameOnTheCpu) {
    StartWithGlow(Gpu::On);
    SwitchBlurOn();
    project.EffectLayer().source = Item::Solid(kWidth, kHeight, {1, 0.2f, 0.2f, 0.2f});
    project.Set(Id::RenderMode, 3);
    // At 7200 pixels a second, even 1/720 of a second moves the flare by 10 pixels. The
    // sub-samples therefore differ clearly, and one that was lost or counted twice would show.
    project.Set(Id::PositionXY, [](double seconds) { return A_FloatPoint{40 + seconds * 7200, 60}; });
    project.Set(Id::Gpu, false);
    // The reference comes from the CPU from the start, because the redrawn frame has to equal it
    // exactly.
    const Picture onCpu = Render();
    project.Set(Id::Gpu, true);
    ASSERT_TRUE(DrawsOnGpu());

    // The third call is late enough for earlier sub-samples to have been drawn, which must then be
    // thrown away and not added to.
    CrashAt("PF PointParamSuite", 3);
    EXPECT_EQ(Difference(Render(), onCpu), 0);
    // After the crash the GPU stays unused, although its setting is still on.
    EXPECT_FALSE(DrawsOnGpu());
}

TEST_F(Faults, AFaultWhileWritingTheDumpStillTellsTheUserOnce) {
    StartWithGlow();
    // The replacement crashes as well, so a second fault strikes while the first is being handled.
    ReplaceDumpWriter(RaiseAccessViolation);
    CrashAt("copy", 1);
    expectedCrashes = 1;
    EXPECT_EQ(host.Render().error, PF_Err_INTERNAL_STRUCT_DAMAGED);
    // Exactly one message: the nested fault may neither swallow it nor bring up another.
    EXPECT_THAT(host.Messages(), ElementsAre(HasSubstr("Nimbrel has encountered an unrecoverable error.")));
    // The crash counter is spent, so this render goes through and shows that the module still
    // works after both faults.
    EXPECT_THAT(Render(), PeaksAt(48, 36));
}

}  // namespace
