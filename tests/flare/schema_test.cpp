/*
 * Checks the tables that say which parameters an object of each type has, in which order and with
 * which defaults. Objects are created through AddObject, which builds their records from the
 * schema, and the records are then read in place. The document itself serves as the object of type
 * Globals, so it goes through the same checks as the others.
 */
#include <gmock/gmock.h>

#include <set>

#include "flare/document.h"

namespace {

using enum LensObjectType;

// The labels from the record with the given id on, joined by "|".
std::string LabelsFrom(const LensObject& object, Param id, int count) {
    std::string labels;
    // The span starts at the found record and runs over its neighbours in the vector. The id has
    // to exist and at least count records have to follow from there, since nothing here checks
    // either.
    for (const FlareParameter& parameter : std::span(object.FindParameterById(id), count))
        labels += (labels.empty() ? "" : "|") + std::string(parameter.label);
    return labels;
}

TEST(Schema, EveryTypeHasItsRecordsOnceEachAndWithinRange) {
    const std::tuple<LensObjectType, std::string_view, size_t> types[] = {{Globals, "GLOBAL PARAMETERS", 26},
                                                                          {Glow, "Glow", 49},
                                                                          {Streak, "Streak", 59},
                                                                          {MultiIris, "Multi Iris", 79},
                                                                          {Shimmer, "Shimmer", 62},
                                                                          {Ring, "Ring", 59},
                                                                          {Hoop, "Hoop", 58},
                                                                          {Glint, "Glint", 65},
                                                                          {Sparkle, "Sparkle", 70},
                                                                          {SpikeBall, "Spike Ball", 61},
                                                                          {Caustic, "Caustic", 50},
                                                                          {LensOrbs, "Lens Orbs", 73},
                                                                          {Iris, "Iris", 66}};
    FlareDocument document;
    for (const auto& [type, name, count] : types) {
        // A document is itself a LensObject with the global records, so for Globals there is
        // nothing to add.
        const LensObject& object = type == Globals ? document : *document.AddObject(type);
        EXPECT_EQ(object.name, name);
        EXPECT_EQ(object.parameters.size(), count) << name;
        std::set<Param> seen;
        for (const FlareParameter& parameter : object.parameters) {
            SCOPED_TRACE(std::string(name) + ": " + parameter.label);
            // Group is the one id that may come more than once. Any other must be unique, or a
            // search by id could not reach the second record.
            EXPECT_TRUE(seen.insert(parameter.id).second || parameter.id == Param::Group);
            // The raw bytes are compared, so the parts of the value that this kind does not use
            // must agree as well.
            EXPECT_EQ(parameter.value.bytes, parameter.defaultValue.bytes);
            // Clamp returns a value in range unchanged, so a default outside its own limits shows
            // up here.
            if (parameter.IsBounded())
                EXPECT_EQ(parameter.Clamp(parameter.value.slider), parameter.value.slider);
            // This holds in both directions: ColorShift must have the box wherever it occurs, and
            // no other parameter may have one.
            EXPECT_EQ(parameter.hasEnableBox, parameter.id == Param::ColorShift);
            EXPECT_EQ(parameter.offersLink,
                      parameter.id == (type == Globals ? Param::Scale : Param::CoreScale));
        }
    }
}

TEST(Schema, InvalidTypesAddNothing) {
    FlareDocument document;
    // Besides numbers beyond both ends there are the gaps 3, 10 and 13 among the valid types. Each
    // gives null, so callers that pass a number from outside have to check the result.
    for (const int type : {-1, 0, 3, 10, 13, 16, 100})
        EXPECT_EQ(document.AddObject(LensObjectType{type}), nullptr);
    EXPECT_TRUE(document.objects.empty());
}

TEST(Schema, TypesVaryTheSharedSections) {
    FlareDocument document;
    // The document holds its objects through pointers, so these references stay valid when further
    // objects are added.
    const LensObject &ring = *document.AddObject(Ring), &hoop = *document.AddObject(Hoop),
                     &orbs = *document.AddObject(LensOrbs);
    // All three lists start at Scale, but the Hoop has no rotation after its distance, and the
    // Lens Orbs have no distance and put the rotation before the stretch. Code that counts on from
    // a record's position would go wrong; records have to be found by id.
    EXPECT_EQ(LabelsFrom(ring, Param::Scale, 6), "Scale|Stretch|Distance|Rotation|Auto Rotate|Offset");
    EXPECT_EQ(LabelsFrom(hoop, Param::Scale, 6), "Scale|Stretch|Distance|Offset|Aspect Ratio|Colorize");
    EXPECT_EQ(LabelsFrom(orbs, Param::Scale, 6), "Scale|Rotation|Auto Rotate|Stretch|Offset|Aspect Ratio");
    EXPECT_EQ(LabelsFrom(ring, Param::StretchOffset, 5),
              "Stretch Offset|Rotation Offset|Completion Offset|Thickness Offset|Color Shift");
    EXPECT_EQ(LabelsFrom(orbs, Param::IgnoreGlobalScale, 3),
              "Ignore Global Scale|Ignore Global Rotation|Render Once");

    EXPECT_EQ(ring.Choice<ColorSource>(Param::ColorSource), ColorSource::Spectrum);
    EXPECT_EQ(hoop.Slider(Param::HoopDistance), 180);
    EXPECT_EQ(hoop.Value(Param::Ignore3dPerspective).checked, 1);
    EXPECT_THAT(document.AddObject(Iris)->Point(Param::Distance), testing::FieldsAre(200, 0, 1));
    // The colour is read here as one integer with its first component in the lowest byte: 180 *
    // 65536 + 146 * 256 + 126 = 11833982, so the default is 126, 146, 180.
    EXPECT_EQ(document.Value(Param::Color).choice, 11833982);
}

TEST(Schema, TheNameTableEndsWhereItShould) {
    // 226 is the last valid index. Past either end the result is an empty string and not null, so
    // it can be used without a check.
    EXPECT_STREQ(GetUiString(226), "Blur Level");
    EXPECT_STREQ(GetUiString(227), "");
    EXPECT_STREQ(GetUiString(-1), "");
}

}  // namespace
