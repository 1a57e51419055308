// Scan conversion of triangles into the scratch buffer. A pixel is sampled at its whole coordinates, and
// belongs to the triangle on whose top or left edge it lies.
#pragma once

#include <array>
#include <span>

#include "render/cpu/pixel_shader.h"
#include "render/renderer_state.h"

struct Vertex {
    Vec2 position;
    std::array<float, 4> attributes;
};
static_assert(sizeof(Vertex) * kWorkAreaVertices == kWorkAreaBytes);

enum class Topology { Fan, Strip, List };

// Draws the first vertices of the work area, within the scissor box, and leaves their positions in pixels.
// Unless rasterFlags ask for both sides, only triangles that run clockwise, with y pointing up, are filled.
void RasterizeTriangles(RendererState& state, const Render::PixelShader& shader, int vertexCount,
                        Topology topology);

// Collects the vertices of one draw in the work area, so there can be only one at a time.
class Mesh {
public:
    Mesh(RendererState& state, Topology topology);

    void Add(Vec2 position, std::array<float, 4> attributes) { vertices_[count_++] = {position, attributes}; }
    void Draw(const Render::PixelShader& shader) { RasterizeTriangles(state_, shader, count_, topology_); }

private:
    RendererState& state_;
    Topology topology_;
    std::span<Vertex> vertices_;
    int count_ = 0;
};
