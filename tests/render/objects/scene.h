// A flare of one white object, described by how it differs from the defaults.
#pragma once

#include <vector>

#include "flare/document.h"

// A value for a parameter of any kind: a number, an index, 0 or 1, a colour as 0xRRGGBB, or a point.
struct Change {
    Param id;
    double x, y;

    template <typename Number>
    Change(Param param, Number first, double second = 0)
        : id(param), x(static_cast<double>(first)), y(second) {}
};
using Changes = std::vector<Change>;

inline Changes operator+(Changes first, const Changes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Passes over parameters that the object's type lacks.
inline void Apply(LensObject& object, const Changes& changes) {
    for (const auto [id, x, y] : changes) {
        FlareParameter* parameter = object.FindParameterById(id);
        if (!parameter) continue;
        const auto byte = [&](int shift) { return static_cast<uint8_t>(static_cast<int>(x) >> shift); };
        switch (ParamValue& value = parameter->value; parameter->kind) {
        case ParamKind::Slider: value.slider = parameter->Clamp(x); break;
        case ParamKind::Point: value.point = {parameter->Clamp(x), parameter->Clamp(y)}; break;
        case ParamKind::Color:
            value.color = {.red = byte(16), .green = byte(8), .blue = byte(0), .enabled = 1};
            break;
        default: value.choice = static_cast<int32_t>(x);
        }
    }
}

inline FlareDocument FlareOf(LensObjectType type, const Changes& changes = {}) {
    FlareDocument document;
    Apply(document, {{Param::Color, 0xFFFFFF}});
    Apply(*document.AddObject(type), changes);
    return document;
}
