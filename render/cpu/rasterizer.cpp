#include "render/cpu/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace {

std::span<Vertex> WorkArea(const RendererState& state) {
    return {reinterpret_cast<Vertex*>(state.workArea), kWorkAreaVertices};
}

// The first whole coordinate at or after `coordinate`, kept from `low` to `high`.
int32_t CeilWithin(double coordinate, int32_t low, int32_t high) {
    const double kept = std::clamp<double>(coordinate, low, high);
    const auto truncated = static_cast<int32_t>(kept);
    return truncated + (truncated < kept);
}

// Always taken from top to bottom, so that two triangles agree to the bit on an edge that they share.
// Positions are doubles because a vertex may lie millions of pixels outside the frame.
class Edge {
public:
    struct Crossing {
        double x;
        Float4 attributes;
    };

    Edge(const Vertex& top, const Vertex& bottom)
        : x_(top.position.x),
          y_(top.position.y),
          width_(bottom.position.x - x_),
          perRow_(1 / (bottom.position.y - y_)),
          attributes_(Float4::Load(top.attributes.data())),
          change_(Float4::Load(bottom.attributes.data()) - attributes_) {}

    Crossing At(int32_t row) const {
        const double along = (row - y_) * perRow_;
        return {x_ + width_ * along, attributes_ + change_ * static_cast<float>(along)};
    }

private:
    double x_, y_, width_, perRow_;
    Float4 attributes_, change_;
};

// Fills the rows of `box` between two edges.
void RasterizeSpans(const RendererState& state, const Render::PixelShader& shader, const PixelBox box,
                    const Edge leftEdge, const Edge rightEdge) {
    for (int32_t row = box.y0; row < box.y1; ++row) {
        const Edge::Crossing left = leftEdge.At(row), right = rightEdge.At(row);
        const int32_t begin = CeilWithin(left.x, box.x0, box.x1);
        const int32_t end = CeilWithin(right.x, box.x0, box.x1);
        if (begin >= end) continue;

        FramePixel* pixels = state.scratchBuffer + ptrdiff_t{row} * state.bufferWidth;
        const Float4 step = (right.attributes - left.attributes) * static_cast<float>(1 / (right.x - left.x));
        shader.Shade({.pixels = {pixels + begin, pixels + end},
                      .first = left.attributes + step * static_cast<float>(begin - left.x),
                      .step = step});
    }
}

// Negative when the corners run clockwise; not finite when one of them is not.
double SignedArea(Vec2 a, Vec2 b, Vec2 c) {
    const double x = a.x, y = a.y;
    return (b.x - x) * (c.y - y) - (b.y - y) * (c.x - x);
}

// The pixels within `scissor` that the triangle may cover.
PixelBox Bounds(Vec2 a, Vec2 b, Vec2 c, const PixelBox& scissor) {
    const auto [left, right] = std::minmax({a.x, b.x, c.x});
    const auto [top, bottom] = std::minmax({a.y, b.y, c.y});
    return {CeilWithin(left, scissor.x0, scissor.x1), CeilWithin(top, scissor.y0, scissor.y1),
            CeilWithin(right, scissor.x0, scissor.x1), CeilWithin(bottom, scissor.y0, scissor.y1)};
}

void RasterizeTriangle(RendererState& state, const Render::PixelShader& shader,
                       std::array<Vertex, 3> corners) {
    auto& [top, left, right] = corners;  // once they are in order
    const double area = SignedArea(top.position, left.position, right.position);
    if (area == 0 || !std::isfinite(area)) return;
    if (area > 0) {
        if (!(state.rasterFlags & kRasterTwoSided)) return;
        std::swap(left, right);
    }
    std::ranges::rotate(corners,
                        std::ranges::min_element(corners, {}, [](Vertex v) { return v.position.y; }));

    const PixelBox box = Bounds(top.position, left.position, right.position, state.scissorBox);
    if (box.Empty()) return;
    state.scratchBox.Include(box);

    // The third edge takes over from whichever side ends first.
    const bool leftEndsFirst = left.position.y < right.position.y;
    PixelBox upper = box, lower = box;
    upper.y1 = lower.y0 = CeilWithin(std::min(left.position.y, right.position.y), box.y0, box.y1);
    RasterizeSpans(state, shader, upper, {top, left}, {top, right});
    RasterizeSpans(state, shader, lower, leftEndsFirst ? Edge(left, right) : Edge(top, left),
                   leftEndsFirst ? Edge(top, right) : Edge(right, left));
}

}  // namespace

void RasterizeTriangles(RendererState& state, const Render::PixelShader& shader, int vertexCount,
                        Topology topology) {
    const std::span<Vertex> vertices = WorkArea(state).first(vertexCount);
    for (Vertex& vertex : vertices) vertex.position *= state.FrameSize();

    const auto draw = [&](int a, int b, int c) {
        RasterizeTriangle(state, shader, {vertices[a], vertices[b], vertices[c]});
    };
    for (int i = 1; i + 1 < vertexCount; i += topology == Topology::List ? 3 : 1) {
        if (topology == Topology::Fan) {
            draw(0, i, i + 1);
        } else if (topology == Topology::Strip && i % 2 == 0) {
            draw(i - 1, i + 1, i);
        } else {
            draw(i - 1, i, i + 1);
        }
    }
}

Mesh::Mesh(RendererState& state, Topology topology)
    : state_(state), topology_(topology), vertices_(WorkArea(state)) {}
