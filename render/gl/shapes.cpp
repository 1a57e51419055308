/*
 * Builds the fixed vertex data once and draws as much of it as a caller asks for. CreateShapes
 * records the unit quad in a display list and makes two buffers, FillShapes loads them with
 * numbered vertices, and the draw functions feed these to the program in use. The order is
 * CreateShapes, FillShapes, then drawing.
 */
#include "render/gl/shapes.h"

#include <glad/gl.h>

#include <algorithm>
#include <array>

#include "render/gl/errors.h"
#include "render/renderer_state.h"

namespace {

// Enough for 333 whole elements of six vertices. The two vertices left over make no triangle, and
// GL drops them.
constexpr int kIndexBufferVertices = 2000;

using IndexVertex = std::array<GLshort, 4>;

IndexVertex FanVertex(GLshort i) {
    // Starts with the corner of vertex 4, because i % 4 is the index and vertex 1 takes entry 1.
    // Vertex 6 takes entry 2 and becomes (1, 5, 0, 1).
    constexpr GLshort kCorners[4][2] = {{0, 0}, {1, 1}, {0, 1}, {-1, 1}};
    if (i == 0) return {};
    return {1, static_cast<GLshort>(i - 1), kCorners[i % 4][0], kCorners[i % 4][1]};
}

IndexVertex TriangleVertex(GLshort i) {
    // Vertex 13 is 2 * 6 + 1, so it is corner 1 of element 2.
    const auto element = static_cast<GLshort>(i / kTriangleCorners.size());
    const auto corner = static_cast<GLshort>(i % kTriangleCorners.size());
    const auto [x, y] = kTriangleCorners[corner];
    return {element, corner, static_cast<GLshort>(x), static_cast<GLshort>(y)};
}

void FillBuffer(GLuint buffer, IndexVertex (*vertexAt)(GLshort)) {
    std::array<IndexVertex, kIndexBufferVertices> vertices;
    for (GLshort i = 0; i < kIndexBufferVertices; ++i) vertices[i] = vertexAt(i);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void DrawBuffer(GLuint buffer, GLenum mode, int first, int vertexCount) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(4, GL_SHORT, 0, nullptr);
    // A longer request is cut to what the buffer holds after `first`, which is 1999 vertices for
    // the strip. A negative count becomes 0, where GL would raise an error.
    glDrawArrays(mode, first, std::clamp(vertexCount, 0, kIndexBufferVertices - first));
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

}  // namespace

bool CreateShapes(RendererState& state) {
    state.quadList = glGenLists(1);
    glNewList(state.quadList, GL_COMPILE);
    glBegin(GL_QUADS);
    // Moves corners from -1..1 to 0..1.
    for (const Vec2 corner : kQuadCorners) glVertex2f((corner.x + 1) / 2, (corner.y + 1) / 2);
    glEnd();
    glEndList();

    glGenBuffers(1, &state.quadIndexBuffer);
    glGenBuffers(1, &state.triangleIndexBuffer);
    // A name becomes a buffer object only when first bound, so a failure to make one can show in
    // this step. FillShapes unbinds it again.
    glBindBuffer(GL_ARRAY_BUFFER, state.quadIndexBuffer);
    return !TakeGlError();
}

bool FillShapes(const RendererState& state) {
    FillBuffer(state.quadIndexBuffer, FanVertex);
    FillBuffer(state.triangleIndexBuffer, TriangleVertex);
    return !TakeGlError();
}

void DrawUnitQuad(const RendererState& state) {
    glCallList(state.quadList);
}

void DrawUnitQuad(const RendererState& state, const PixelBox& box) {
    // The quad still spans its full area, and only pixels outside the box are discarded. The test
    // must go off again, because it would also limit glClear.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x0, box.y0, box.Width(), box.Height());
    DrawUnitQuad(state);
    glDisable(GL_SCISSOR_TEST);
}

// The count includes the hub, so n triangles need n + 2 vertices.
void DrawIndexedFan(const RendererState& state, int vertexCount) {
    DrawBuffer(state.quadIndexBuffer, GL_TRIANGLE_FAN, 0, vertexCount);
}

void DrawIndexedStrip(const RendererState& state, int vertexCount) {
    DrawBuffer(state.quadIndexBuffer, GL_TRIANGLE_STRIP, 1, vertexCount);
}

void DrawIndexedTriangles(const RendererState& state, int vertexCount) {
    DrawBuffer(state.triangleIndexBuffer, GL_TRIANGLES, 0, vertexCount);
}
