// What the plug-in holds, and whether that grows.
#include <windows.h>

#include <algorithm>
#include <array>

#include "bench/cases.h"
#include "framework/system/text.h"
#include "host/handles.h"
#include "tests/support/live_objects.h"

namespace {

// Megabytes are binary here: 1,048,576 bytes.
constexpr double kMegabyte = 1 << 20;

// Of the whole process, so with whatever Wine keeps for the plug-in.
struct Holdings {
    // Signed, because Growth subtracts two of these and the result may be negative.
    int64_t bytes;
    int64_t handles;
};

// GetProcessHeaps answers with the number of heaps even when that exceeds the array, so the count
// is capped before it is used as a length.
int64_t HeapBytes() {
    std::array<HANDLE, 64> heaps;
    const size_t count = std::min<size_t>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
    int64_t bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(count)) {
        // The lock keeps other threads from changing the heap during the walk. A zeroed entry
        // makes HeapWalk start at the first block, and only blocks in use are added up.
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

// Wine's GetProcessHandleCount always answers 0.
int CountKernelHandles() {
    // Tries the multiples of 4 below 0x4000, 4095 values, and counts those that
    // GetHandleInformation accepts. Handles above that range go unseen.
    int count = 0;
    DWORD flags;
    for (uintptr_t handle = 4; handle < 0x4000; handle += 4)
        count += GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags);
    return count;
}

// Kernel, GDI, user and host handles go into one sum, so a loss in one kind can hide a gain in
// another.
Holdings CurrentHoldings() {
    const standin::HandleUsage host = standin::CurrentHandleUsage();
    const auto [gdi, user] = CountGdiAndUserObjects();
    return {.bytes = HeapBytes() + static_cast<int64_t>(host.bytes),
            .handles = CountKernelHandles() + gdi + user + static_cast<int64_t>(host.handles)};
}

// The rounds before the count fill the caches, Wine's too.
Amount Growth(int warmUpRounds, int rounds, const std::function<void(int round)>& play) {
    // The numbering runs on from the warm-up: with 10 and 200 rounds, `play` sees 0 to 9 and then
    // 10 to 209.
    for (int round = 0; round < warmUpRounds; ++round) play(round);
    const Holdings before = CurrentHoldings();
    for (int round = 0; round < rounds; ++round) play(warmUpRounds + round);
    const Holdings after = CurrentHoldings();
    const long long bytes = after.bytes - before.bytes, handles = after.handles - before.handles;
    // Shrinking passes as no growth, but bytes and handles must each pass.
    return {FormatText("%lld bytes, %lld handles", bytes, handles), bytes <= 0 && handles <= 0};
}

}  // namespace

// Two float frames of 1920 x 1080 take 66,355,200 bytes or 63.28 MB, so a peak of 65 MB gives an
// excess of 1.72 MB and passes.
void MeasurePeakMemory(Studio& studio, Table& table) {
    table.AddAmount("host memory at its peak, default flare, beyond two float frames", "at most 2 MB", [&] {
        const Scene scene;
        studio.Render(scene);
        const double twoFrames = 2.0 * scene.width * scene.height * sizeof(PF_PixelFloat);
        const double excess = (standin::CurrentHandleUsage().peakBytes - twoFrames) / kMegabyte;
        return Amount{FormatText("%.2f MB", excess), excess <= 2};
    });
}

void MeasureGrowth(Studio& studio, Table& table) {
    table.AddAmount("growth over 200 frames, every tenth on the GL path", "none", [&] {
        // Frame 0 is a GL frame, so the warm-up covers that path as well. The counted frames
        // include 20 of them, numbers 10 to 200.
        return Growth(/*warmUpRounds=*/10, /*rounds=*/200, [&](int frame) {
            studio.Render({.path = frame % 10 == 0 ? Path::Gl : Path::Cpu, .seconds = frame / 30.0});
        });
    });
    table.AddAmount("growth over 20 openings of the editor", "none", [&] {
        return Growth(/*warmUpRounds=*/3, /*rounds=*/20, [&](int) { VisitEditor(studio); });
    });
}
