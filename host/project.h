// The stand-in host's project: one composition, whose first layer carries the one effect. Plain data,
// which is filled in between commands.
#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/picture.h"
#include "hostapi/params.h"
#include "hostapi/project.h"

namespace standin {

// A constant, or a function of the time in seconds.
template <typename Value>
class Animated {
public:
    template <std::convertible_to<Value> Constant = Value>
    Animated(Constant value = {}) : at_([value = Value(value)](double) { return value; }) {}
    template <std::invocable<double> Function>
    Animated(Function function) : at_(function) {}

    Value At(double seconds) const { return at_(seconds); }

private:
    std::function<Value(double)> at_;
};

inline double Seconds(A_Time time) {
    return static_cast<double>(time.value) / time.scale;
}

constexpr A_Matrix4 MovedTo(double x, double y, double z) {
    return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1}}};
}

// What a layer shows, or the composition itself.
struct Item {
    int32_t width = 0;
    int32_t height = 0;
    // By pixel at full resolution, and seconds since the layer's start.
    std::function<PF_PixelFloat(int x, int y, double seconds)> paint;
    A_Ratio pixelAspect = {1, 1};

    static Item Solid(int32_t width, int32_t height, PF_PixelFloat color);
    static Item Still(Picture picture);

    // The whole of it, in pixels of 1 / `downsample` of the full resolution.
    PF_LRect Bounds(int downsample = 1) const { return {0, 0, width / downsample, height / downsample}; }
    Picture Draw(PF_LRect area, double seconds, int bitDepth, int downsample = 1) const;
};

struct Layer {
    std::string name;
    AEGP_ObjectType type = AEGP_ObjectType_AV;
    AEGP_LayerFlags flags = AEGP_LayerFlag_VIDEO_ACTIVE;
    std::optional<Item> source;
    A_Time offset = {0, 1};  // times are the composition's
    A_Time inPoint = {0, 1};
    A_Time duration = {3600, 1};
    Animated<A_Matrix4> toWorld = MovedTo(0, 0, 0);
    Animated<double> opacity = 100;

    AEGP_LightType lightType = AEGP_LightType_POINT;
    Animated<double> intensity = 100;
    AEGP_ColorVal color = {1, 1, 1, 1};

    AEGP_CameraType cameraType = AEGP_CameraType_PERSPECTIVE;
    double zoom = 1000;  // the distance to the image plane
};

// Straight segments, in pixels at full resolution.
struct Mask {
    std::vector<A_FloatPoint> vertices;
    bool closed = true;
};

// A number serves sliders, angles (degrees), popups, check boxes, and the id of a layer or mask. Points
// are in pixels at full resolution.
using Setting = std::variant<double, A_FloatPoint, PF_Pixel>;

struct Project {
    // The effect's layer is opaque black, and as large as the composition.
    explicit Project(int32_t width = 1920, int32_t height = 1080);

    Layer& EffectLayer() { return layers.front(); }

    // Layers and masks have their place in the list, from 1, as their id.
    AEGP_LayerIDVal Add(Layer layer);
    PF_PathID Add(Mask mask);
    Layer* FindLayer(AEGP_LayerIDVal id);

    // The first camera, or null.
    Layer* ActiveCamera();

    // Takes a parameter's id as a number or as an enumerator, and likewise a popup's choice.
    template <typename Id, typename Value>
    void Set(Id id, Value value) {
        if constexpr (std::is_enum_v<Value> || std::is_integral_v<Value>) {
            Set(id, static_cast<double>(value));
        } else {
            settings.insert_or_assign(static_cast<int32_t>(id), Animated<Setting>(value));
        }
    }

    Item comp;
    uint32_t timeScale = 21600;
    int32_t frameDuration = 720;  // 30 frames a second
    AEGP_CompFlags flags = 0;
    A_Ratio shutter = {1, 2};  // in turns
    std::deque<Layer> layers;
    std::deque<Mask> masks;
    std::map<int32_t, Animated<Setting>> settings;  // by parameter id; the others have their defaults
};

}  // namespace standin
