/*
 * Measures the rows that pass the filter and prints each as a line of a Markdown table. A ratio is
 * timed in turns of subject and reference, reduced to two medians and judged against its goal. An
 * amount is measured once and arrives with its own verdict.
 */
#include "bench/table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "framework/system/text.h"

namespace {

// A quick row takes more turns, which steadies its medians.
constexpr size_t kFewestTurns = 7;
// Both bounds must be met: turns of 100 ms make about 15, turns of a second stop at 7.
constexpr double kShortestRowMs = 1500;

struct Row {
    std::string name, medians, result, limit, aim, verdict;
};

void Print(const Row& row) {
    std::printf("| %-66s | %-15s | %-20s | %-12s | %-3s | %-7s |\n", row.name.c_str(), row.medians.c_str(),
                row.result.c_str(), row.limit.c_str(), row.aim.c_str(), row.verdict.c_str());
}

// Sorts its own copy, which must not be empty. Of an even number it takes the upper middle value,
// the fifth of eight.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The comparison is negated so that a ratio that is not a number counts as missed. Without a limit
// there is no verdict, even if there is an aim.
const char* Verdict(double ratio, Goal goal) {
    if (!goal.limit) return "";
    if (!(ratio <= *goal.limit)) return "MISSED";
    return goal.aim && ratio <= *goal.aim ? "aim met" : "reached";
}

}  // namespace

Table::Table(std::string filter) : filter_(std::move(filter)) {
    Print(
        {"case (1920 x 1080, 8 bits, unless said)", "medians, ms", "result", "must reach", "aim", "verdict"});
    std::puts("|---|---|---|---|---|---|");
}

bool Table::AddRatio(const std::string& name, Goal goal, const Timing& subject, const Timing& reference) {
    if (!Wants(name)) return false;
    subject();
    reference();
    std::vector<double> subjects, references;
    for (const Stopwatch row; subjects.size() < kFewestTurns || row.Milliseconds() < kShortestRowMs;) {
        subjects.push_back(subject());
        references.push_back(reference());
    }
    // Judged unrounded: 1.004 against a limit of 1 is printed as 1.00 and still missed.
    const double ratio = Median(subjects) / Median(references);
    Print({.name = name,
           .medians = FormatText("%.1f / %.1f", Median(subjects), Median(references)),
           .result = FormatText("%.2f", ratio),
           .limit = goal.limit ? FormatText("at most %g", *goal.limit) : "",
           .aim = goal.aim ? FormatText("%g", *goal.aim) : "",
           .verdict = Verdict(ratio, goal)});
    return true;
}

// `limit` is only text for the column; the verdict comes from `measure`.
void Table::AddAmount(const std::string& name, const std::string& limit,
                      const std::function<Amount()>& measure) {
    if (!Wants(name)) return;
    const auto [text, withinLimit] = measure();
    Print({.name = name, .result = text, .limit = limit, .verdict = withinLimit ? "reached" : "MISSED"});
}
