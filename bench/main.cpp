// The benchmark. Its arguments are the module, an empty data folder that the registry leads to, and a filter
// for the rows' names.
#include <cstdio>
#include <cstdlib>

#include "bench/cases.h"
#include "framework/system/text.h"
#include "host/expect.h"

namespace {

int Run(const std::string& modulePath, const std::string& dataPath, const std::string& filter) {
    try {
        Studio studio(modulePath, dataPath);
        Table table(filter);
        for (const auto measure : {MeasurePeakMemory, MeasureFrames, MeasureEditor, MeasureGrowth})
            measure(studio, table);
        standin::Expect(studio.host.Stop(), "shutting down", standin::Due::AfterSetdown);
        std::puts("\nThe peer is the plug-in's own GL path on llvmpipe, held to one thread.");
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::puts(fault.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
    if (count != 4) {
        std::puts("Run the benchmark with ./run bench.");
        return EXIT_FAILURE;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);  // a crash keeps the rows before it
    const int status = Run(WideToUtf8(arguments[1]), WideToUtf8(arguments[2]), WideToUtf8(arguments[3]));
    // Wine kills a process that is slow to go, and its exit status is then lost.
    std::printf("status=%d\n", status);
    std::fflush(stdout);
    return status;
}
