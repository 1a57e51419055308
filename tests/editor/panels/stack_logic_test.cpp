#include <gmock/gmock.h>

#include "editor/panels/object_list.h"
#include "editor/panels/stack_geometry.h"

namespace {

using enum LensObjectType;

FlareDocument NamedObjects(std::initializer_list<std::pair<LensObjectType, const char*>> objects) {
    FlareDocument document;
    for (const auto& [type, name] : objects) document.AddObject(type)->SetName(name);
    return document;
}

std::string Names(const FlareDocument& document) {
    std::string names;
    for (const auto& object : document.objects) names += object->name;
    return names;
}

TEST(ObjectList, SortsKeepEqualObjectsInOrder) {
    FlareDocument byType =
        NamedObjects({{Streak, "e"}, {Glow, "c"}, {Caustic, "a"}, {Glow, "b"}, {SpikeBall, "d"}});
    SortObjectsByType(byType.objects);
    EXPECT_EQ(Names(byType), "acbde");

    // The underscore lies between the capitals and the small letters.
    FlareDocument byName = NamedObjects({{Glow, "ABD "}, {Glow, "abc "}, {Glow, "_ "}, {Glow, "Abc "}});
    SortObjectsByName(byName.objects);
    EXPECT_EQ(Names(byName), "_ abc Abc ABD ");
}

TEST(ObjectList, ADroppedRowLandsInTheNearestGap) {
    const std::pair<int, const char*> cases[] = {{-300, "cabde"}, {20, "cabde"},  {25, "acbde"},
                                                 {75, "abcde"},   {174, "abcde"}, {180, "abdce"},
                                                 {900, "abdec"}};
    for (const auto& [y, order] : cases) {
        FlareDocument flare = NamedObjects({{Glow, "a"}, {Glow, "b"}, {Glow, "c"}, {Glow, "d"}, {Glow, "e"}});
        const bool moved = MoveObject(flare.objects, 2, NearestGap(y, 5));
        EXPECT_EQ(Names(flare), order) << y;
        EXPECT_EQ(moved, Names(flare) != "abcde") << y;
    }
}

TEST(ObjectList, ARowSlidesFromAtMostOneRowAwayAndNeverOvershoots) {
    EXPECT_EQ(SlideTowards(0, 150, 10), 110);
    EXPECT_EQ(SlideTowards(300, 150, 10), 190);
    EXPECT_EQ(SlideTowards(155, 150, 10), 150);
    EXPECT_EQ(SlideTowards(0, 150, 80), 150);
}

TEST(ObjectList, CopyingSettingsLeavesTheParametersWhereControlsPoint) {
    FlareDocument flare = NamedObjects({{Glow, "from"}, {Glow, "to"}});
    LensObject &from = *flare.objects[0], &to = *flare.objects[1];
    from.solo = true;
    from.Value(Param::Gamma).slider = 4;
    const float* gamma = &to.Value(Param::Gamma).slider;
    CopyLensObject(to, from);
    EXPECT_EQ(gamma, &to.Value(Param::Gamma).slider);
    EXPECT_EQ(*gamma, 4);
    EXPECT_STREQ(to.name, "from");
    EXPECT_TRUE(to.solo);
}

TEST(ObjectList, AnObjectReactsToATriggerThatHasAnAreaAndAnEffect) {
    FlareDocument flare = NamedObjects({{Caustic, "lacks most offsets"}});
    LensObject& object = *flare.objects[0];
    EXPECT_FALSE(ReactsToTrigger(object));
    object.Value(Param::StretchOffset).point.y = -1;
    EXPECT_TRUE(ReactsToTrigger(object));
    object.Value(Param::OuterFalloffRange).slider = 0;
    EXPECT_TRUE(ReactsToTrigger(object));  // by the inner range, which only a border has
    object.Value(Param::TriggerType).choice = static_cast<int32_t>(TriggerType::FromLight);
    EXPECT_FALSE(ReactsToTrigger(object));
    object.Value(Param::Expansion).slider = -5;
    EXPECT_TRUE(ReactsToTrigger(object));
    object.Value(Param::EnableTrigger).checked = 0;
    EXPECT_FALSE(ReactsToTrigger(object));
}

}  // namespace
