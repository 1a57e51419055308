// The three fixed pieces of geometry that every program draws; a vertex stage gives them their shape.
#pragma once

#include "render/geometry.h"

struct RendererState;

// False on a GL error, which the two steps report apart.
[[nodiscard]] bool CreateShapes(RendererState& state);
[[nodiscard]] bool FillShapes(const RendererState& state);

// gl_Vertex runs from (0, 0) to (1, 1).
void DrawUnitQuad(const RendererState& state);
// The same, but only the pixels of `box`.
void DrawUnitQuad(const RendererState& state, const PixelBox& box);

// A triangle fan. Vertex 0 is (0, 0, 0, 0); vertex i is (1, i - 1, z, w), with (z, w) going round
// (1, 1), (0, 1), (-1, 1), (0, 0).
void DrawIndexedFan(const RendererState& state, int vertexCount);
// The same vertices from vertex 1 on, as a triangle strip.
void DrawIndexedStrip(const RendererState& state, int vertexCount);

// Two triangles for each element. A vertex is (element, corner number, corner x, corner y), by
// kTriangleCorners.
void DrawIndexedTriangles(const RendererState& state, int vertexCount);
