// The benchmark's rows, a file for each group.
#pragma once

#include <functional>

#include "bench/studio.h"
#include "bench/table.h"

// Has to come first: the host's books know only the peak of the whole run.
void MeasurePeakMemory(Studio& studio, Table& table);
void MeasureFrames(Studio& studio, Table& table);
void MeasureEditor(Studio& studio, Table& table);
void MeasureGrowth(Studio& studio, Table& table);

// Opens the editor, runs `visit` once the browser shows its tiles and nothing is left to paint, and closes it
// with OK. Returns the milliseconds from the click until the visit.
double VisitEditor(Studio& studio, const std::function<void(HWND editor)>& visit = [](HWND) {});
