// GLSL programs and their uniforms. Everything here needs the private context current.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "render/color.h"
#include "render/geometry.h"

// The names belong to the private context, and go with it.
struct GlProgram {
    uint32_t vertexShader = 0;
    uint32_t fragmentShader = 0;
    uint32_t program = 0;
};

// From two files of render/shaders/, such as "glow.vert". Nothing if they do not compile and link.
std::optional<GlProgram> CreateGlProgram(std::string_view vertexSource, std::string_view fragmentSource);
void DeleteGlProgram(GlProgram& program);

// Uses a program for as long as it lives:
//
//     const ActiveProgram glow(state.glowProgram);
//     glow.Set("glowPos", position).Set("glowGamma", gamma);
//
// A uniform that the program does not have is passed over.
class ActiveProgram {
public:
    explicit ActiveProgram(const GlProgram& program);
    ActiveProgram(const ActiveProgram&) = delete;
    ActiveProgram& operator=(const ActiveProgram&) = delete;
    ~ActiveProgram();

    const ActiveProgram& Set(const char* name, int32_t value) const;  // int, bool or sampler
    const ActiveProgram& Set(const char* name, float value) const;
    const ActiveProgram& Set(const char* name, Vec2 value) const;
    const ActiveProgram& Set(const char* name, Rotation value) const;  // vec2(cos, sin)
    const ActiveProgram& Set(const char* name, Rgb value) const;

    // Arrays, from their first element.
    const ActiveProgram& Set(const char* name, std::span<const float> values) const;
    const ActiveProgram& Set(const char* name, std::span<const Vec2> values) const;
    const ActiveProgram& Set(const char* name, std::span<const Float4> values) const;

private:
    int32_t Location(const char* name) const;

    uint32_t program_;
};
