/*
 * Turns the command line's strings into typed options and later applies them to a running host.
 * The Options constructor only pairs names with values; ApplyOptions then builds a new project,
 * loads the preset, and goes through the settings last. How a setting's text is read depends on
 * the type and limits of the plug-in's own parameter, so this second step needs a host whose
 * effect already has its parameters. Faults found by the checks here are thrown as BadOption,
 * which the program answers with an exit status of its own.
 */
#include "host/program/options.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <ranges>
#include <sstream>

#include "host/picture_files.h"

namespace standin {
namespace {

constexpr double kLargestAngle = 32767;  // what 16.16 holds
constexpr double kLargestCoordinate = 1000000;

// Both ends are allowed values. `whole` also refuses fractions, so {1, 3, true} takes 1, 2 and 3
// but not 2.5.
struct Range {
    double least, most;
    bool whole = false;
};

// The char8_t string tells std::filesystem that the bytes are UTF-8, whatever encoding it takes
// plain char to have.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

// Exactly `count` numbers with commas between.
std::vector<double> ParseNumbers(std::string_view text, size_t count, Range range) {
    std::vector<double> numbers;
    bool valid = true;
    // An empty text has no parts and fails by the count below; "1,,2" has an empty part, which
    // from_chars refuses.
    for (const auto part : std::views::split(text, ',')) {
        double& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The number must use up its whole part, so "12px" fails. A NaN fails too, as its
        // comparisons are false.
        valid &= error == std::errc() && end == part.data() + part.size() && number >= range.least &&
                 number <= range.most && (!range.whole || number == std::floor(number));
    }
    if (valid && numbers.size() == count) return numbers;

    std::ostringstream wanted;
    // With the stream's usual six digits, 1000000 would be printed as 1e+06.
    wanted.precision(10);
    wanted << "takes " << count << (range.whole ? " whole" : "") << (count > 1 ? " numbers" : " number")
           << " from " << range.least << " to " << range.most;
    throw BadOption(wanted.str());
}

Item LoadFootage(const std::filesystem::path& path) {
    try {
        return Item::Still(LoadPng(path));
    } catch (const std::exception&) {
        throw BadOption(path.string() + " is not a readable PNG file");
    }
}

// The result's alternative follows the parameter's type: a number, a point or a color. For a layer
// parameter this also changes the project.
Setting ParseSetting(const PF_ParamDef& param, const std::string& text, Project& project) {
    const auto number = [&](Range range) { return ParseNumbers(text, 1, range).front(); };
    switch (param.param_type) {
    case PF_Param_FLOAT_SLIDER: return number({param.u.fs_d.valid_min, param.u.fs_d.valid_max});
    case PF_Param_ANGLE: return number({-kLargestAngle, kLargestAngle});
    // Choices count from 1: of four, "1" to "4" pass, and "0" and "5" do not.
    case PF_Param_POPUP: return number({1, static_cast<double>(param.u.pd.num_choices), /*whole=*/true});
    case PF_Param_CHECKBOX: return number({0, 1, /*whole=*/true});
    // The picture becomes a further layer, and the setting's value is that layer's id. The
    // effect's own layer has id 1, so the first picture gets 2.
    case PF_Param_LAYER: return static_cast<double>(project.Add(Layer{.source = LoadFootage(PathOf(text))}));
    case PF_Param_POINT: {
        const auto xy = ParseNumbers(text, 2, {-kLargestCoordinate, kLargestCoordinate});
        return A_FloatPoint{xy[0], xy[1]};
    }
    case PF_Param_COLOR: {
        const auto numbers = ParseNumbers(text, 3, {0, PF_MAX_CHAN8, /*whole=*/true});
        // The numbers are known to be whole and in range by now, so narrowing them to bytes loses
        // nothing.
        const std::vector<uint8_t> rgb(numbers.begin(), numbers.end());
        return PF_Pixel{PF_MAX_CHAN8, rgb[0], rgb[1], rgb[2]};
    }
    default: throw BadOption("cannot be set from the command line");
    }
}

void ApplySetting(const std::string& assignment, Host& host) {
    // stoi stops at the equals sign: "12=0.5,3" gives id 12, and the text behind the sign goes to
    // ParseSetting.
    const int id = std::stoi(assignment);
    const PF_ParamDef* param = host.effect.Find(id);
    const std::string option = "--set " + std::to_string(id) + ": ";
    if (!param) throw BadOption(option + "the effect has no parameter of that id");
    try {
        host.project.Set(id, ParseSetting(*param, assignment.substr(assignment.find('=') + 1), host.project));
    } catch (const BadOption& fault) {
        // ParseSetting's complaints begin in mid-sentence to fit here, as in: --set 5: "Size"
        // takes 1 number from 0 to 100.
        throw BadOption(option + '"' + param->name + "\" " + fault.what());
    }
}

void LoadPreset(const std::filesystem::path& path, Host& host) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives no bytes, and is then refused by its size.
    const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    // The plug-in takes a byte or none for an empty value, and would answer with its default flare.
    if (bytes.size() < 2 || host.LoadData(bytes)) throw BadOption(path.string() + " is not a flare preset");
}

}  // namespace

Options::Options(std::span<const std::string> arguments) {
    // A command and whole pairs make an odd count. The test also stops an empty list before
    // front() reads it, and keeps i + 1 within the list below.
    if (arguments.size() % 2 == 0) throw BadOption("start the host with ./run");
    command = arguments.front();
    for (size_t i = 1; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        const std::string& value = arguments[i + 1];
        // clang-format off
        if      (name == "--out")    out = PathOf(value);
        else if (name == "--save")   save = PathOf(value);
        else if (name == "--preset") preset = PathOf(value);
        else if (name == "--input")  input = PathOf(value);
        else if (name == "--width")  width = std::stoi(value);
        else if (name == "--height") height = std::stoi(value);
        else if (name == "--depth")  render.bitDepth = std::stoi(value);
        else if (name == "--time")   render.seconds = std::stod(value);
        else if (name == "--set")    settings.push_back(value);
        else if (name == "--repeat") repeat = std::stoi(value);
        else throw BadOption("unknown option " + name);
        // clang-format on
    }
}

void ApplyOptions(const Options& options, Host& host) {
    // This drops all earlier layers and settings, so it must come before the steps that add to the
    // project.
    host.project = Project(options.width, options.height);
    if (!options.input.empty())
        host.project.EffectLayer().source = host.project.comp = LoadFootage(options.input);
    if (!options.preset.empty()) LoadPreset(options.preset, host);
    for (const std::string& assignment : options.settings) ApplySetting(assignment, host);
}

}  // namespace standin
