// "Mask": a light that travels once along a path for each turn of "Mask Position".
#include <memory>
#include <numeric>

#include "hostapi/pixels.h"
#include "plugin/lights/lights.h"

namespace {

constexpr int32_t kLengthPrecision = 100;

// Holds the host's length preparation for one segment and cleans it up at the end. The path must
// stay checked out for as long as this exists.
class PreparedSegment {
public:
    PreparedSegment(const PF_InData& in, PF_PathOutlinePtr path, int32_t index)
        : data_(in), effect_(in.effect_ref), path_(path), index_(index) {
        Check(data_->PF_PathPrepareSegLength(effect_, path, index, kLengthPrecision, prepared_.get()));
        // Made only after the preparation succeeded, so a failed one is not cleaned up. It
        // captures copies and a share of prepared_ instead of this, so it does not depend on where
        // the object lies.
        loan_ = Loan([cleanUp = data_->PF_PathCleanupSegLength, effect = effect_, path, index,
                      prepared = prepared_] { cleanUp(effect, path, index, prepared.get()); });
    }

    double Length() const {
        return Ask<double>(data_->PF_PathGetSegLength, effect_, path_, index_, prepared_.get());
    }

    A_FloatPoint PointAt(double length) const {
        A_FloatPoint point;
        Check(
            data_->PF_PathEvalSegLength(effect_, path_, prepared_.get(), index_, length, &point.x, &point.y));
        return point;
    }

private:
    Suite<PF_PathDataSuite> data_;
    PF_ProgPtr effect_;
    PF_PathOutlinePtr path_;
    int32_t index_;
    std::shared_ptr<PF_PathSegPrepPtr> prepared_ =
        std::make_shared<PF_PathSegPrepPtr>();  // shared with the loan
    // Declared last, so the clean-up runs first, while data_ still holds the suite.
    Loan loan_;
};

// From 0 up to 1.
double ShareOfTurn(PF_Fixed angle) {
    // Rounding down makes negative angles wrap too: -90 degrees gives -0.25 + 1 = 0.75, and 450
    // gives 0.25. A full turn is back at 0.
    const double turns = FromFixed(angle) / 360;
    return turns - std::floor(turns);
}

// Nothing on a path of no length.
std::optional<A_FloatPoint> PointAlong(const PF_InData& in, PF_PathOutlinePtr path, double share) {
    const auto count = Ask<int32_t>(Suite<PF_PathDataSuite>(in)->PF_PathNumSegments, in.effect_ref, path);
    std::vector<double> lengths;
    for (int32_t index = 0; index < count; ++index)
        lengths.push_back(PreparedSegment(in, path, index).Length());
    const double total = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    // Covers a path without segments, and a total that is not a number.
    if (!(total > 0)) return std::nullopt;

    // With segments of 10 and 30, a share of 0.5 leaves 20 to go; the first segment takes 10, and
    // the point lies 10 into the second.
    double remaining = share * total;
    int32_t index = 0;
    while (index < count - 1 && lengths[index] < remaining) remaining -= lengths[index++];
    // The segment is prepared afresh, as those measured above are cleaned up already. The limit
    // catches rounding that would lead past its end.
    return PreparedSegment(in, path, index).PointAt(std::min(remaining, lengths[index]));
}

}  // namespace

Lights FindMaskLight(const Scene& scene) {
    const PF_InData& in = scene.in;
    const PF_PathID id = scene.params.Path(EffectParam::Mask);
    if (id == PF_PathID_NONE) return {};
    const Suite<PF_PathQuerySuite> paths(in);
    const auto path = Ask<PF_PathOutlinePtr>(paths->PF_CheckoutPath, in.effect_ref, id, in.current_time,
                                             in.time_step, in.time_scale);
    // The chosen mask may have no outline to give.
    if (!path) return {};
    // Checks the path in however the function is left, and before paths gives up the suite.
    const Loan checkout([checkIn = paths->PF_CheckinPath, effect = in.effect_ref, id, path] {
        checkIn(effect, id, /*changed=*/false, path);
    });

    const auto point = PointAlong(in, path, ShareOfTurn(scene.params.Angle(EffectParam::MaskPosition)));
    if (!point) return {};
    return {FlickeringLightAt(scene, ToVec2(*point) / scene.frameSize)};
}
