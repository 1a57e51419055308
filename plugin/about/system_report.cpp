/*
 * Builds the support report from the machine's facts and the renderer's state. One table of rows
 * serves both the window and the clipboard, so their labels and order cannot drift apart.
 */
#include "plugin/about/system_report.h"

#include "framework/system/text.h"
#include "plugin/common/product.h"
#include "render/renderer.h"

namespace {

// The unit is appended as it stands: 16384 reads "16384 MB" in the window and "16384MB" in the
// copied text.
std::vector<ReportRow> Rows(const MachineFacts& machine, const GpuFacts& gpu, const char* memoryUnit) {
    return {
        {"Build:", FormatText("%s x64 %s (%d)", kProductName, VersionText().c_str(), kBuildNumber)},
        {"OS:", machine.os},
        {"CPU:", machine.cpu},
        {"RAM:", std::to_string(machine.ramMb) + memoryUnit},
        {"GPU Vendor:", gpu.vendor},
        {"GPU:", gpu.renderer},
        {"GPU Driver:", machine.driver},
        {"GPU Status:", std::string(GpuStateText(gpu.status))},
        {"GPU Code:", std::to_string(static_cast<int32_t>(gpu.status))},
    };
}

}  // namespace

GpuFacts CurrentGpu() {
    // Without a renderer the defaults apply: empty names and SwitchedOff.
    if (!gRenderer) return {};
    return {gRenderer->glVendor, gRenderer->glRenderer, gRenderer->status};
}

std::string_view GpuStateText(GpuStatus status) {
    if (status == GpuStatus::Usable) return "Supported";
    // A status that is neither usable nor unsupported reads as disabled.
    return IsUnsupported(status) ? "Not Supported" : "Disabled";
}

std::string VersionText() {
    return FormatText("%d.%d.%d", kMajorVersion, kMinorVersion, kPatchVersion);
}

std::vector<ReportRow> ReportRows(const MachineFacts& machine, const GpuFacts& gpu) {
    return Rows(machine, gpu, " MB");
}

std::string ReportText(const MachineFacts& machine, const GpuFacts& gpu) {
    std::string text;
    for (const auto& [label, value] : Rows(machine, gpu, "MB"))
        text += std::string(label) + " " + value + "\r\n";
    return text;
}
