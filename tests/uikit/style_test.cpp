/*
 * Checks how style keys are hashed, how values turn into bytes and back, and where a lookup finds
 * its value. The default table supplies what neither a widget's own styles nor the shared theme
 * store provides.
 */
#include "tests/uikit/stage.h"

namespace {

TEST(Style, KeysHashTheirSignedBytesAndTheTerminator) {
    constexpr uint64_t kPrime = 0x100000001b3;
    // The terminating zero is hashed as well: XOR with 0 changes nothing, so it adds one more
    // multiplication by the prime.
    EXPECT_EQ(style_key("a").hash, 0xaf63dc4c8601ec8c * kPrime);  // FNV-1a's own test value for "a"
    // The byte 0x80 is negative as a signed char and is widened with its sign before the XOR. The
    // length below counts the terminator too, 18 + 1.
    EXPECT_EQ(style_key("\x80").hash, (0xcbf29ce484222325 ^ 0xffffffffffffff80) * kPrime * kPrime);
    EXPECT_EQ(style_key("default_back_color").length, 19u);

    // A key with another text but the same hash finds the same value, so a lookup goes by the hash
    // and not by the text.
    style_key twin("another text");
    twin.hash = style_key("checkbox_text_gap").hash;
    EXPECT_EQ(style_data().read<int32_t>(twin), 5);
}

TEST(Style, LookupTakesOneAliasThenOverridesThenThemeThenDefaults) {
    widget styled;
    const auto gap = [&] { return styled.style<int32_t>("checkbox_text_gap"); };
    EXPECT_EQ(gap(), 5);
    theme_store.set("checkbox_text_gap", to_bytes(6));
    EXPECT_EQ(gap(), 6);
    styled.set_style("checkbox_text_gap", 7);
    EXPECT_EQ(gap(), 7);
    styled.set_style_bytes("checkbox_text_gap", {});
    EXPECT_EQ(gap(), 0) << "an empty override still hides the rest";

    // The alias is followed before the override is looked at, so the empty value above no longer
    // counts. Only one step is taken: the 2 comes from button_font_weight, and the second alias is
    // left alone.
    styled.styles.aliases.emplace(style_key("checkbox_text_gap"), style_key("button_font_weight"));
    styled.styles.aliases.emplace(style_key("button_font_weight"),
                                  style_key("message_popup_component_margins"));
    EXPECT_EQ(gap(), 2);

    // Copying a set onto itself must not empty it. Copying an empty set drops overrides and
    // aliases, and the theme's 6 shows again.
    style_store::copy_from(styled.styles, styled.styles);
    EXPECT_EQ(gap(), 2);
    style_store::copy_from(styled.styles, {});
    EXPECT_EQ(gap(), 6);
    EXPECT_THAT(style_store::lookup(styled.styles, "no such key"), IsEmpty());
}

TEST(Style, ShortValuesReadAsEmptyAndLongOnesFromTheirStart) {
    // The pair is long enough for an int32_t, which takes its first half, but too short for a
    // color or for the 24 bytes of a style_image, which then read as their defaults.
    const style_bytes pair = to_bytes(int_pair{3, 4});
    EXPECT_EQ(from_bytes<int32_t>(pair), 3);
    EXPECT_EQ(from_bytes<color>(pair), color{});
    EXPECT_EQ(from_bytes<style_image>(pair).length, 0u);
    EXPECT_TRUE(from_bytes<bool>(pair));
    EXPECT_FALSE(from_bytes<bool>({}));
    EXPECT_THAT(to_bytes("ab"), ElementsAre('a', 'b'));
    EXPECT_EQ(to_bytes(style_image{}).size(), 24u);
}

TEST(Style, DefaultsHoldEveryKeyOnceAndTheFirstEntryWins) {
    const style_data plain;
    EXPECT_EQ(default_store.size(), 565u);
    EXPECT_EQ(plain.read<int_pair>("button_auto_size_min_max"), (int_pair{65, 0}));
    EXPECT_EQ(plain.read<std::string>("input_font_name"), "Tahoma");
    EXPECT_THAT(plain.read<style_image>("button_image"), testing::FieldsAre(nullptr, 0, 1, 1));

    // With a duplicate key the later entry is ignored, not written over the first.
    const style_default_entry twice[] = {{"key", 1}, {"key", 2}};
    EXPECT_EQ(*build_style_defaults(twice).find("key"), to_bytes(1));
}

}  // namespace
