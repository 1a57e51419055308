/*
 * Checks a flare document in memory and the default flare that is built into a host handle. A
 * document owns its objects and also has global parameters of its own, looked up by id just like
 * those of an object. The first tests change both kinds and compare values or flattened bytes; the
 * later ones lock the handle to look inside, or let host callbacks fail and ask the ledger what
 * was left behind.
 */
#include "flare/document.h"

#include <gmock/gmock.h>

#include "flare/default_flare.h"
#include "host/ledger.h"
#include "host/services.h"
#include "hostapi/handles.h"

namespace {

using enum LensObjectType;
using testing::FieldsAre;

TEST(Document, SoloWinsOverHidden) {
    FlareDocument document;
    LensObject &plain = *document.AddObject(Glow), &hidden = *document.AddObject(Ring);
    hidden.hidden = true;
    EXPECT_TRUE(document.IsDrawn(plain));
    EXPECT_FALSE(document.IsDrawn(hidden));
    // One solo flag changes the answer for the other objects too, so IsDrawn depends on the whole
    // document and not just on the object it is given.
    hidden.solo = true;
    EXPECT_FALSE(document.IsDrawn(plain));
    EXPECT_TRUE(document.IsDrawn(hidden));
}

TEST(Document, ACopyIsIndependentAndKeepsItsOwnGlobalRecords) {
    FlareDocument source, copy;
    source.AddObject(Glow);
    source.Value(Param::Contrast).slider = 12;
    // The source now differs in three ways: a changed value, a disabled record and a missing
    // record. Only the first may reach the copy.
    source.FindParameterById(Param::Contrast)->disabled = kParamDisabled;
    std::erase_if(source.parameters,
                  [](const FlareParameter& parameter) { return parameter.id == Param::Seed; });
    copy.AddObject(Ring);
    copy.Value(Param::Seed).slider = 7;

    copy.CopyFrom(source);
    ASSERT_EQ(copy.objects.size(), 1u);
    copy.objects[0]->Value(Param::Gamma).slider = 3;
    // The objects are copied deeply: the source still has the default 1 after the copy's object
    // was set to 3.
    EXPECT_EQ(source.objects[0]->Slider(Param::Gamma), 1);
    EXPECT_EQ(copy.Slider(Param::Contrast), 12);
    EXPECT_EQ(copy.FindParameterById(Param::Contrast)->disabled, kParamEnabled);
    // The source has no Seed record to copy from, so the copy's own record and its 7 stay.
    EXPECT_EQ(copy.Slider(Param::Seed), 7);
}

TEST(Document, ResetRestoresEveryValueAndForgetsTheTexture) {
    FlareDocument document;
    LensObject& iris = *document.AddObject(Iris);
    // Comparing flattened bytes covers every parameter at once, including a texture name that
    // would be left behind if only the index were reset.
    const auto fresh = document.Flatten();
    iris.Value(Param::Distance).point = {1, 2, 0};
    iris.Value(Param::ColorShift).color = {1, 2, 3, 0, 1};
    iris.Value(Param::TextureImage).texture.Set(2, "Dust");
    ResetParameters(iris.parameters);
    EXPECT_EQ(document.Flatten(), fresh);
}

TEST(DefaultFlare, HasItsNineObjectsAndTheirValues) {
    PF_InData in = standin::BareInData();
    PF_Handle handle = nullptr;
    ASSERT_EQ(CreateDefaultFlareHandle(&in, &handle), PF_Err_NONE);
    const LockedHandle<FlareDocument> document(in, handle);

    std::vector<LensObjectType> types;
    for (const auto& object : document->objects) types.push_back(object->type);
    ASSERT_THAT(types, testing::ElementsAre(Glint, Glow, Glow, MultiIris, MultiIris, MultiIris, MultiIris,
                                            MultiIris, SpikeBall));
    // The globals take 1496 bytes, and each object 91 plus 57 for each parameter. The nine objects
    // have 65 + 2 * 49 + 5 * 79 + 61 = 619 parameters, so 1496 + 9 * 91 + 619 * 57 = 37598.
    EXPECT_EQ(document->FlattenedSize(), 37598u);
    EXPECT_THAT(document->Color(Param::Color), FieldsAre(161, 176, 184, 0, 0));
    const LensObject& cluster = *document->objects[6];
    EXPECT_STREQ(cluster.name, "Multi Iris");
    EXPECT_THAT(cluster.Point(Param::Distance), FieldsAre(303.5f, 0, 1));
    EXPECT_THAT(cluster.Color(Param::Color), FieldsAre(130, 96, 207, 0, 1));
    EXPECT_EQ(cluster.Choice<ShapeType>(Param::ShapeType), ShapeType::Circle);
    EXPECT_EQ(cluster.Slider(Param::Seed), 5000);
    EXPECT_EQ(document->objects[8]->Slider(Param::Complexity), 19.199993f);
}

TEST(DefaultFlare, AFailureStoresAndLeaksNothing) {
    PF_InData in = standin::BareInData();
    PF_Handle handle = nullptr;
    EXPECT_EQ(CreateDefaultFlareHandle(nullptr, &handle), PF_Err_INTERNAL_STRUCT_DAMAGED);
    EXPECT_EQ(CreateDefaultFlareHandle(&in, nullptr), PF_Err_INTERNAL_STRUCT_DAMAGED);
    // When the second callback fails the first has already succeeded, so that round also shows
    // that its result is given back.
    for (const int callback : {1, 2}) {
        standin::TheLedger().FailCallback(callback);
        EXPECT_EQ(CreateDefaultFlareHandle(&in, &handle), PF_Err_OUT_OF_MEMORY);
    }
    // The caller's handle is written only on success; after both failures it is still null.
    EXPECT_EQ(handle, nullptr);
    EXPECT_THAT(standin::TheLedger().Faults(standin::Due::AfterSetdown), testing::IsEmpty());
}

}  // namespace
