// What a support request needs to know: the build, the machine and the state of the GPU.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugin/about/machine_facts.h"
#include "render/gpu_status.h"

struct GpuFacts {
    std::string vendor;
    std::string renderer;
    GpuStatus status = GpuStatus::SwitchedOff;
};

// The renderer's; switched off if there is no renderer.
GpuFacts CurrentGpu();
std::string_view GpuStateText(GpuStatus status);
std::string VersionText();

struct ReportRow {
    std::string_view label;
    std::string value;
};

// For the window.
std::vector<ReportRow> ReportRows(const MachineFacts& machine, const GpuFacts& gpu);
// For the clipboard.
std::string ReportText(const MachineFacts& machine, const GpuFacts& gpu);
