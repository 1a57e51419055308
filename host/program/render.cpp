/*
 * Renders a frame once or repeatedly, saves the last picture, and prints its size and, if
 * repeated, the median time. RenderAndStop expects a started host with its project filled in,
 * which RenderToFile sees to, and shuts the host down itself.
 */
#include <algorithm>
#include <cstdio>

#include "host/picture_files.h"
#include "host/program/commands.h"

namespace standin {
namespace {

// Averages the two middle values, which are one and the same for an odd count: three values use
// indexes 1 and 1, four use 1 and 2. The list must not be empty.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

}  // namespace

void RenderToFile(const Options& options, Host& host) {
    Expect(host.Start(), "starting");
    ApplyOptions(options, host);
    RenderAndStop(options, host);
}

void RenderAndStop(const Options& options, Host& host) {
    Rendered frame;
    std::vector<double> milliseconds;
    // The bound is inclusive: a repeat of 5 renders six times and keeps five timings, and 0 still
    // renders once.
    for (int pass = 0; pass <= options.repeat; ++pass) {
        frame = host.Render(options.render);
        Expect(frame.error, "rendering");
        if (pass > 0) milliseconds.push_back(frame.milliseconds);  // the first warms up
    }
    Expect(host.Stop(), "shutting down", Due::AfterSetdown);

    (options.out.extension() == ".pfm" ? SavePfm : SavePng)(options.out, frame.picture);
    std::printf("Rendered %d x %d at %d bits\n", frame.picture.Width(), frame.picture.Height(),
                options.render.bitDepth);
    if (!milliseconds.empty()) std::printf("median_ms=%.3f\n", Median(milliseconds));
}

}  // namespace standin
