// The commands other than rendering.
#include "framework/system/files.h"
#include "tests/plugin/frames.h"

namespace {

using testing::ElementsAreArray;
using Commands = FrameTest;

TEST_F(Commands, SetupMakesTheDataFolderAndMayBeRepeated) {
    ASSERT_EQ(host.Start(), PF_Err_NONE);
    // The folder lies under the test's own path, so setup is not writing to the user's real data.
    EXPECT_EQ(GetFileInfo(ToWidePath(TestPath("Korvane/Nimbrel"))).kind, FileKind::Folder);
    const Picture before = Render();
    const PF_Handle sequenceData = host.effect.sequenceData;
    // Whatever these commands do, they must succeed and leave the instance with the same sequence
    // data handle.
    for (const PF_Cmd selector : {1, 2, 5, 7, 10, 11, 12, 13, 16, 17, 19, 20, 21, 25})
        EXPECT_EQ(host.Send(selector), PF_Err_NONE) << selector;
    EXPECT_EQ(host.effect.sequenceData, sequenceData);

    // A render makes the instance's flags if there are none.
    for (int twice = 0; twice < 2; ++twice) EXPECT_EQ(host.Send(PF_Cmd_SEQUENCE_SETDOWN), PF_Err_NONE);
    EXPECT_EQ(Difference(Render(), before), 0);
    EXPECT_NE(host.effect.sequenceData, nullptr);
}

// Projects store parameters by id, and scripts reach them by index.
TEST_F(Commands, TheParametersKeepTheirIdsAndOrder) {
    Start();
    std::vector<int> ids;
    int depth = 0;
    for (const PF_ParamDef& param : host.effect.params) {
        ids.push_back(param.uu.id);
        // Each group start adds one and each group end takes one away, so zero means that as many
        // groups are closed as opened.
        depth += (param.param_type == PF_Param_GROUP_START) - (param.param_type == PF_Param_GROUP_END);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_THAT(ids,
                ElementsAreArray({0,  107, 1,  60, 2,  3,  4,  105, 5,  6,  94, 73, 7,  8,  9,  70, 71,
                                  72, 10,  11, 12, 40, 13, 15, 14,  16, 55, 17, 41, 42, 43, 44, 45, 49,
                                  74, 75,  47, 46, 93, 48, 18, 19,  61, 20, 67, 64, 62, 57, 68, 65, 63,
                                  58, 69,  66, 78, 76, 82, 80, 79,  77, 83, 81, 92, 21, 22, 23, 50, 59,
                                  51, 52,  53, 95, 54, 26, 31, 27,  37, 34, 32, 28, 38, 35, 33, 29, 39,
                                  36, 86,  84, 90, 88, 87, 85, 91,  89, 30, 56, 96, 98, 99, 97, 25, 24}));
    // These subscripts are positions and not ids: params[20], for example, has id 12 in the list
    // above.
    EXPECT_STREQ(host.effect.params[86].name, "Custom Layer 4");
    EXPECT_EQ(host.effect.params[20].u.pd.num_choices, 11);
    EXPECT_EQ(host.effect.customUiEvents, PF_CustomEFlag_EFFECT);
}

TEST_F(Commands, OnlyTheSourceTypesOwnOptionsShow) {
    Start();
    const std::vector<int> switched = {2, 3, 15, 17, 18, 27, 28, 31, 32, 39};
    // Positions in the parameter list, one set for each source type. One host goes through the
    // types in turn, so options hidden for one type must come back for another.
    const std::vector<int> shownByType[] = {{2}, {2, 3, 15, 17}, {18, 27}, {28, 31}, {32, 39}};
    // The totals also count parameters outside the list above. For the first type nine of the ten
    // listed are hidden, and 17 others with them, so hiding one too many elsewhere is noticed.
    const size_t hiddenByType[] = {26, 22, 17, 23, 19};
    for (int type = 0; type < 5; ++type) {
        project.Set(Id::SourceType, type + 1);
        ASSERT_EQ(host.Send(PF_Cmd_UPDATE_PARAMS_UI), PF_Err_NONE);
        std::vector<int> shown = switched;
        std::erase_if(shown, [&](int index) { return host.effect.hidden.contains(index); });
        EXPECT_EQ(shown, shownByType[type]);
        EXPECT_EQ(host.effect.hidden.size(), hiddenByType[type]);
    }
}

TEST_F(Commands, DynamicFlagsAskOnlyForWhatTheLastRenderUsed) {
    StartWithGlow();
    const auto query = [&] {
        standin::Command command;
        EXPECT_EQ(host.Send(PF_Cmd_QUERY_DYNAMIC_FLAGS, command), PF_Err_NONE);
        return command.out;
    };
    // Renders first, because these two flags describe what the latest render used and not what the
    // settings say now.
    const auto flags = [&] {
        Render();
        return query().out_flags & (PF_OutFlag_WIDE_TIME_INPUT | PF_OutFlag_NON_PARAM_VARY);
    };
    constexpr PF_OutFlags2 k3d = PF_OutFlag2_I_USE_3D_CAMERA | PF_OutFlag2_I_USE_3D_LIGHTS;
    for (int type = 5; type >= 1; --type) {
        project.Set(Id::SourceType, type);
        // The 3D flags, in contrast, follow the source type at once: no render comes between the
        // setting and the query.
        EXPECT_EQ(query().out_flags2 & k3d, type == 2 || type == 3 ? k3d : 0) << type;
    }

    AddLayerFor(kCustomLayers[4].layer, Item::Solid(4, 4, {}));
    project.Set(Id::FlickerAmount, 50);
    // A layer that no object shows and a flicker amount without its speed must not cost the host
    // any caching.
    EXPECT_EQ(flags(), 0);
    for (const auto type : {LensObjectType::Iris, LensObjectType::MultiIris, LensObjectType::LensOrbs,
                            LensObjectType::Globals}) {
        FlareDocument flare;
        LensObject* object = flare.AddObject(type);
        // Globals adds no object, and the texture then goes to the document's own values. The name
        // picks the fifth custom layer, the one attached above.
        if (object) object->Value(Param::ShapeType).choice = static_cast<int32_t>(ShapeType::Texture);
        (object ? *object : flare).Value(Param::TextureImage).texture.Set(0, "Custom Layer 5");
        StoreFlare(flare);
        EXPECT_EQ(flags(), PF_OutFlag_WIDE_TIME_INPUT) << static_cast<int>(type);
    }
    // A still frame does not depend on the layer at other times, so the wide time flag goes. The
    // flicker now has a speed, so frames vary even if no parameter changes.
    project.Set(kCustomLayers[4].timeSampling, TimeSampling::StillFrame);
    project.Set(Id::FlickerSpeed, 1);
    EXPECT_EQ(flags(), PF_OutFlag_NON_PARAM_VARY);

    Reset();
    FlareDocument flare;
    LensObject& shimmer = *flare.AddObject(LensObjectType::Shimmer);
    // Shimmer moves by itself once both speed and amount are set; the wide time flag comes from
    // the foreground layer attached below.
    shimmer.Value(Param::AnimationSpeed).slider = shimmer.Value(Param::AnimationAmount).slider = 1;
    StoreFlare(flare);
    AddLayerFor(kForegroundLayers[1].layer, Item::Solid(4, 4, {}));
    EXPECT_EQ(flags(), PF_OutFlag_WIDE_TIME_INPUT | PF_OutFlag_NON_PARAM_VARY);
    // Resetup forgets what the last render used, so the flags stay clear until the next one.
    ASSERT_EQ(host.Send(PF_Cmd_SEQUENCE_RESETUP), PF_Err_NONE);
    EXPECT_EQ(query().out_flags & (PF_OutFlag_WIDE_TIME_INPUT | PF_OutFlag_NON_PARAM_VARY), 0);
}

TEST_F(Commands, StoredDataThatIsNoFlareGivesTheDefaultOrAnError) {
    Start();
    const std::vector<uint8_t> standard = StoredFlare().Flatten();
    // A lone byte and a bare six-byte start are too short to hold a flare, and count as no data
    // rather than as damage.
    for (const std::vector<uint8_t>& data : {std::vector<uint8_t>{'N'}, {'N', 'B', 'P', 2, 0, 0}}) {
        // An empty flare is stored first, so that finding the default afterwards proves that the
        // load put it there.
        StoreFlare({});
        EXPECT_EQ(host.LoadData(data), PF_Err_NONE);
        EXPECT_EQ(StoredFlare().Flatten(), standard);
    }
    // Eight bytes are long enough to be judged, and a wrong beginning is an error.
    EXPECT_EQ(host.LoadData(std::vector<uint8_t>(8, 'x')), PF_Err_INTERNAL_STRUCT_DAMAGED);

    StoreFlare({});
    // The old data is disposed of first, as the copy's handle takes its place in the same
    // variable. Copying from null must give the default flare.
    host.DisposeData(host.effect.data);
    ASSERT_EQ(host.CopyData(nullptr, host.effect.data), PF_Err_NONE);
    EXPECT_EQ(StoredFlare().Flatten(), standard);

    // One byte less than the flare needs: flattening must report the misfit and not write past the
    // buffer.
    std::vector<uint8_t> tooSmall(standard.size() - 1);
    PF_ArbParamsExtra flatten = {
        PF_Arbitrary_FLATTEN_FUNC,
        {.flatten_func_params = {host.effect.data, static_cast<uint32_t>(tooSmall.size()), tooSmall.data()}}};
    EXPECT_EQ(host.Send(PF_Cmd_ARBITRARY_CALLBACK, &flatten), PF_Err_INTERNAL_STRUCT_DAMAGED);
}

}  // namespace
