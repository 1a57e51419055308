// The masks of the effect's layer.
#include <cmath>

#include "host/host.h"
#include "host/services.h"

namespace standin {
namespace {

constexpr char kPath[] = "path";
constexpr char kPreparation[] = "prepared path segment";

// The plug-in's path handle is the address of a mask in the project, so the masks must stay where
// they are while a path is checked out.
Mask& MaskOf(PF_PathOutlinePtr path) {
    return *reinterpret_cast<Mask*>(path);
}

struct Segment {
    A_FloatPoint from, to;

    Segment(PF_ProgPtr effect, PF_PathOutlinePtr path, int32_t index) {
        const auto vertex = [&, &vertices = MaskOf(path).vertices](size_t i) {
            const int downsample = Command::Of(effect).settings.downsample;
            // The index wraps, so the last segment of a closed mask ends where the first begins:
            // with 4 vertices, segment 3 runs from vertex 3 to vertex 0. A mask without vertices
            // must not get here, as the remainder would divide by zero.
            const A_FloatPoint point = vertices.at(i % vertices.size());
            return A_FloatPoint{point.x / downsample, point.y / downsample};
        };
        from = vertex(index);
        to = vertex(index + 1);
    }

    double Length() const { return std::hypot(to.x - from.x, to.y - from.y); }
};

PF_Err CheckoutPath(PF_ProgPtr, PF_PathID id, int32_t, int32_t, uint32_t, PF_PathOutlinePtr* path) {
    auto& masks = TheHost().project.masks;
    // Ids count from 1. An unknown one gets null and no loan, so there is nothing to check in.
    // Testing for less than 1 first keeps negative ids out of the comparison with the size.
    if (id < 1 || id > masks.size()) return Answer("PF_CheckoutPath", path, nullptr);
    return AnswerWithLoan("PF_CheckoutPath", kPath, path,
                          reinterpret_cast<PF_PathOutlinePtr>(&masks[id - 1]));
}

PF_Err CheckinPath(PF_ProgPtr, PF_PathID, PF_Boolean, PF_PathOutlinePtr path) {
    return TakeBack(kPath, path);
}

PF_Err CountSegments(PF_ProgPtr, PF_PathOutlinePtr path, int32_t* count) {
    const Mask& mask = MaskOf(path);
    const auto vertices = static_cast<int32_t>(mask.vertices.size());
    // With 4 vertices a closed mask has 4 segments and an open one 3; the maximum keeps an empty
    // one from yielding -1.
    return Answer("PF_PathNumSegments", count, mask.closed ? vertices : std::max(vertices - 1, 0));
}

PF_Err Prepare(PF_ProgPtr, PF_PathOutlinePtr path, int32_t segment, int32_t, PF_PathSegPrepPtr* prepared) {
    // There is nothing to compute ahead. The address of the start vertex serves as a token that
    // tells segments apart, and at() throws for an index out of range.
    return AnswerWithLoan("PF_PathPrepareSegLength", kPreparation, prepared,
                          reinterpret_cast<PF_PathSegPrepPtr>(&MaskOf(path).vertices.at(segment)));
}

PF_Err Measure(PF_ProgPtr effect, PF_PathOutlinePtr path, int32_t segment, PF_PathSegPrepPtr* prepared,
               double* length) {
    if (!TheLedger().IsLent(kPreparation, *prepared)) return Misuse("measured an unprepared segment");
    return Answer("PF_PathGetSegLength", length, Segment(effect, path, segment).Length());
}

PF_Err Walk(PF_ProgPtr effect, PF_PathOutlinePtr path, PF_PathSegPrepPtr* prepared, int32_t index,
            double length, double* x, double* y) {
    if (!TheLedger().IsLent(kPreparation, *prepared)) return Misuse("walked an unprepared segment");
    const Segment segment(effect, path, index);
    // 25 along a segment of length 100 is a share of 0.25; a length beyond the end gives more than
    // 1 and extrapolates. The test also avoids 0 / 0 on a segment whose ends coincide.
    const double share = length > 0 ? length / segment.Length() : 0;
    *y = std::lerp(segment.from.y, segment.to.y, share);
    return Answer("PF_PathEvalSegLength", x, std::lerp(segment.from.x, segment.to.x, share));
}

PF_Err CleanUp(PF_ProgPtr, PF_PathOutlinePtr, int32_t, PF_PathSegPrepPtr* prepared) {
    return TakeBack(kPreparation, *prepared);
}

// Filled in by position, so the order has to match the suite's declaration.
const PF_PathQuerySuite kQuerySuite = {CheckoutPath, CheckinPath};
const PF_PathDataSuite kDataSuite = {CountSegments, Prepare, Measure, Walk, CleanUp};

}  // namespace

std::vector<OfferedSuite> PathSuites() {
    return {kQuerySuite, kDataSuite};
}

}  // namespace standin
