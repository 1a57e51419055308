/*
 * Decides from the values in a list which of its parameters can be edited, by way of a table of
 * rules. ApplyRules runs the table and writes the state bytes; it has to run again after a value
 * changes, as nothing here watches the list. SwitchColorOn and RestoreColorSwitches are a pair
 * that changes values and leaves the state bytes to the next ApplyRules.
 */
#include "editor/panels/parameter_rules.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// A test of a popup's or a check box's value.
struct Condition {
    std::vector<int32_t> values;
    bool among;

    // Is(1, 3) holds for 3 and not for 2; IsNot(1, 3) holds for 2 and not for 3.
    bool HoldsFor(int32_t value) const { return (std::ranges::count(values, value) > 0) == among; }
};

Condition Is(auto... values) {
    return {{static_cast<int32_t>(values)...}, true};
}

Condition IsNot(auto... values) {
    return {{static_cast<int32_t>(values)...}, false};
}

struct Rule {
    Param driver;
    Condition enabledWhile;  // and always in a list that lacks the driver
    std::vector<Param> targets;
    uint8_t otherwise = kParamDisabled;
    // A list without this parameter skips the rule, so the targets keep the state they had there.
    Param onlyInListsWith = Param::Group;  // which every list has
};

constexpr int32_t kOff = 0, kNoTexture = 0;

// No target of one rule drives another.
const std::vector<Rule>& Rules() {
    // Each target stands in one rule. Rules read values and write state bytes, so their order has
    // no effect, but a second rule for the same target would overwrite the first one's result.
    // Several rules may share a driver: with ColorSource, Gradient enables both colours, Custom
    // just Color, and Spectrum neither.
    static const std::vector<Rule> rules = {
        {Param::AberrationType,
         IsNot(AberrationType::None),
         {Param::AberrationIntensity, Param::AberrationSpread}},
        {Param::Translation, Is(Translation::Custom), {Param::CustomTranslation}},
        {Param::Translation, IsNot(Translation::Free), {Param::Distance}, kSecondNumberDisabled},
        {Param::ColorSource, Is(ColorSource::Custom, ColorSource::Gradient), {Param::Color}},
        {Param::ColorSource, Is(ColorSource::Gradient), {Param::Color2}},
        {Param::ColorSource,
         Is(ColorSource::Spectrum, ColorSource::Gradient),
         {Param::GradientLoops, Param::GradientOffset, Param::ReverseGradient}},
        {Param::Continuous, Is(kOff), {Param::LineThickness, Param::LineSpacing}},
        {Param::ShapeType, Is(ShapeType::Texture), {Param::TextureImage}},
        {Param::ShapeType,
         Is(ShapeType::Polygon),
         {Param::PolygonSides, Param::PolygonRoundness, Param::BladeNotching}},
        {Param::ShapeType,
         IsNot(ShapeType::Texture),
         {Param::Smoothness, Param::SmoothnessRandom, Param::OutlineIntensity, Param::OutlineThickness,
          Param::OutlineFeathering}},
        {Param::ShapeType, IsNot(ShapeType::Circle), {Param::ShapeOrientation}},
        {.driver = Param::TextureImage,
         .enabledWhile = IsNot(kNoTexture),
         .targets = {Param::Scale, Param::Offset, Param::IlluminationRadius, Param::TextureBrightness,
                     Param::TextureFalloff},
         .onlyInListsWith = Param::TextureFalloff},
        {Param::EnableAnimation, IsNot(kOff), {Param::AnimationSpeed, Param::AnimationAmount}},
        {Param::MatteShape, IsNot(MatteShape::None), {Param::StartRange, Param::FadeAmount}},
        {Param::TriggerType,
         Is(TriggerType::FromBorder),
         {Param::BorderWidth, Param::InnerFalloffRange, Param::OneWayBrightness, Param::OneWayScale,
          Param::OneWayColor}},
    };
    return rules;
}

void Apply(const Rule& rule, LensObject& list) {
    const bool enabled = !list.Has(rule.driver) || rule.enabledWhile.HoldsFor(list.Choice(rule.driver));
    for (const Param id : rule.targets) {
        if (FlareParameter* target = list.FindParameterById(id))
            target->disabled = enabled ? kParamEnabled : rule.otherwise;
    }
}

void ConfineChoice(FlareParameter& popup) {
    // Bars separate the entries, so A|B|C has two of them and 2 is its last valid choice.
    const auto last = std::ranges::count(std::string_view(popup.choices), '|');
    if (popup.value.choice < 0 || popup.value.choice > last) popup.value.choice = 0;
}

bool DependsOnColorSource(const LensObject& list, const FlareParameter& color) {
    return (color.id == Param::Color || color.id == Param::Color2) && list.Has(Param::ColorSource);
}

}  // namespace

void ApplyRules(LensObject& list) {
    // The rules read choices, so these are confined first. Links come last because they refine the
    // states that the rules have set.
    for (FlareParameter& parameter : list.parameters) {
        if (parameter.kind == ParamKind::Popup) ConfineChoice(parameter);
    }
    for (const Rule& rule : Rules()) {
        if (list.Has(rule.onlyInListsWith)) Apply(rule, list);
    }
    for (FlareParameter& parameter : list.parameters) {
        PointValue& point = parameter.value.point;
        if (parameter.offersLink) KeepLink(point.x, point.y, point.linked != 0, &parameter.disabled);
    }
}

void KeepLink(float x, float& y, bool linked, uint8_t* state) {
    if (linked) y = x;
    // A point that is greyed out altogether stays so. Otherwise the link decides, and unlinking
    // frees the second number.
    if (state && *state != kParamDisabled) *state = linked ? kSecondNumberDisabled : kParamEnabled;
}

ColorSwitches SwitchColorOn(LensObject& list, FlareParameter& color) {
    ColorSwitches before = {.enabled = color.value.color.enabled};
    // Sets the lowest bit and keeps the others; the whole number is saved for restoring.
    color.value.color.enabled |= 1;
    if (!DependsOnColorSource(list, color)) return before;

    before.source = list.Choice<ColorSource>(Param::ColorSource);
    // Color has an effect under Custom and Gradient, Color2 under Gradient alone. So Gradient is
    // kept for either; from Spectrum, Color switches to Custom and Color2 to Gradient.
    const ColorSource usingIt = color.id == Param::Color ? ColorSource::Custom : ColorSource::Gradient;
    if (before.source != ColorSource::Gradient)
        list.Value(Param::ColorSource).choice = static_cast<int32_t>(usingIt);
    return before;
}

void RestoreColorSwitches(LensObject& list, FlareParameter& color, ColorSwitches saved) {
    // Needs the same list and colour that SwitchColorOn was given, since saved.source was filled
    // in only if the colour depended on the source there.
    color.value.color.enabled = saved.enabled;
    if (DependsOnColorSource(list, color))
        list.Value(Param::ColorSource).choice = static_cast<int32_t>(saved.source);
}
